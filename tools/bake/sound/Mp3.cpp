/*
 * Encodes two channels of samples as one MP3 at a constant bit rate. A new encoder is opened for
 * each sound, fed all of it in one call, flushed, and then asked for the header frame. Negative
 * codes from setting up, encoding and flushing are thrown as errors.
 */
#include "sound/Mp3.h"

#include <lame/lame.h>
#include <memory>
#include <mutex>

#include "core/Error.h"

namespace bake::sound {
namespace {

constexpr int kilobitsPerSecond = 128;
constexpr int fastQuality = 7;
constexpr std::size_t flushRoom = 7200;  // what LAME asks to have free for its last frames

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result) {
    if (result < 0) fail("the MP3 encoder failed with code {}", result);
    return result;
}

Encoder openEncoder() {
    Encoder encoder{lame_init(), lame_close};
    if (!encoder) throw std::bad_alloc{};
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), fastQuality);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

}  // namespace

std::string encodeMp3(const Stereo& sound) {
    // Every encoder that opens rewrites tables which all of them read.
    static std::mutex oneAtATime;
    const std::scoped_lock lock{oneAtATime};

    const Encoder encoder = openEncoder();
    // LAME can need 1.25 bytes a sample plus flushRoom to encode, and the flush another flushRoom:
    // one second, 44100 samples, gets 55125 + 14400 = 69525 bytes.
    std::vector<unsigned char> bytes(sound[0].size() * 5 / 4 + 2 * flushRoom);
    const int room = static_cast<int>(bytes.size());
    int used = checked(lame_encode_buffer_ieee_float(encoder.get(), sound[0].data(), sound[1].data(),
                                                     static_cast<int>(sound[0].size()), bytes.data(), room));
    used += checked(lame_encode_flush(encoder.get(), bytes.data() + used, room - used));
    // Overwrites the placeholder frame at the front, so it must follow the flush, when the length
    // is known, and it adds nothing to used.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + used};
}

}  // namespace bake::sound

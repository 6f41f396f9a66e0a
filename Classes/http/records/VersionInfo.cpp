/*
 * Reads the version check's answer: server addresses, the package's location, the version limits
 * and the switch for the exchanges.
 */
#include "http/records/VersionInfo.h"

#include "Utils/Json.h"

void VersionInfo::setJsonValue(const Json& json) {
    json.read("lr_port", lr_port);
    json.read("lr_ip", lr_ip);
    json.read("other_ip", other_ip);
    json.read("other_port", other_port);
    json.read("url", url);
    json.read("lest_v", lest_v);
    json.read("last_v", last_v);
    json.read("maduihuan", maduihuan);
}

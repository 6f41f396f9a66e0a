// Loading the bag, and selling, using and taking off its items.

#include "http/operations/Operation.h"

namespace {

constexpr int itemUnanswered = -101;
constexpr int useAction = 1;
constexpr int takeOffAction = 2;

void postItemReply(HttpCommondCode code, const Answer& answer) {
    Reply<SkinItemDto> reply{code, Failure::RoomText, answer};
    reply->ret = itemUnanswered;
    reply->id = answer.userData();
    reply.postAfter(Check::RetOne);
}

}  // namespace

void HttpUtils::QueryPackage() {
    WebRequest::toApiServer("zu_fish/storage.shtml?player_id=%ld&item_type=%d&%s", currentPlayerId(),
                            SkinItemDto::serverSkinType, getUrlEnd())
        .send(&HttpUtils::QueryPackageResponse);
}

void HttpUtils::QueryPackageResponse(const Answer& answer) {
    Reply<> reply{HttpCommondCode::Bag, Failure::RoomText, answer};
    reply.postAfter(Check::ListOnly, *global().getSkinItemDtoList());
}

void HttpUtils::RequestSaleItem(int itemId) {
    WebRequest::toApiServer("zu_fish/shopsellitem.shtml?player_id=%d&item_id=%d&%s", currentPlayerId(), itemId,
                            getUrlEnd())
        .withUserData(itemId)
        .logAs(WebRequest::unlogged)
        .send(&HttpUtils::didSaleItemResponse);
}

void HttpUtils::didSaleItemResponse(const Answer& answer) {
    postItemReply(HttpCommondCode::ItemSold, answer);
}

void HttpUtils::RequestUseAndUnuseItem(int itemId, bool use) {
    WebRequest::toApiServer("zu_fish/storageuse.shtml?player_id=%d&item_id=%d&actionType=%d&%s", currentPlayerId(),
                            itemId, use ? useAction : takeOffAction, getUrlEnd())
        .withUserData(itemId)
        .logAs(WebRequest::unlogged)
        .send(&HttpUtils::didUseAndUnuseItemResponse);
}

void HttpUtils::didUseAndUnuseItemResponse(const Answer& answer) {
    postItemReply(HttpCommondCode::ItemUsed, answer);
}

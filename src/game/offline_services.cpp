/*
 * Answers each network call with an "offline" reply and reports that the service did not start.
 */
#include "game/offline_services.h"

namespace game {

platform::Task<net::ApiReply> OfflineApi::call_api(std::string, net::Json, double) {
    net::ApiReply reply;
    reply.why = "offline";
    co_return reply;
}

platform::Task<bool> OfflineOnline::start() {
    co_return false;
}

}  // namespace game

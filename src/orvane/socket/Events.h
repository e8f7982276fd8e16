/*
 * Spells out the socket event names as compile-time constants. The records in Messages.h write
 * their names as literals of their own, so a name changed here must be changed there too.
 */
#pragma once

#include <string_view>

namespace Orvane {

// The names of the socket events that the server knows.
struct Events {
    static constexpr std::string_view INIT_SESSION = "init_session";
    // No record carries this name: ServerLogger::Log passes it along with a plain map of texts.
    static constexpr std::string_view LOG = "log";
    static constexpr std::string_view GAME_SESSION = "game_session";
    static constexpr std::string_view UPDATE_PROPERTY = "update_property";
    static constexpr std::string_view LEADER_BOARD = "leader_board";
    static constexpr std::string_view MY_RANK = "my_rank";
    static constexpr std::string_view FETCH_RANK = "fetch_rank";
    static constexpr std::string_view RANK_NOTIFY = "rank_notify";
    static constexpr std::string_view UPDATE_RANK = "update_rank";
    static constexpr std::string_view RANGE_BOARD = "range_board";
    static constexpr std::string_view USER_INFO = "user_info";
};

}  // namespace Orvane

// Feeds the arguments of socket events to the readers of the server's replies. The first byte picks the reply.
#include <tuple>

#include "FuzzHost.h"
#include "Private.h"
#include "host/storage/Json.h"
#include "orvane/socket/Messages.h"
#include "orvane/socket/SocketConnection.h"

namespace Message = com::orvane::sdk::message;

// Outside the anonymous namespace, so that the explicit instantiations below can define its friend.
template <class Record>
struct ReadTag {
    using Type = bool (*)(const host::Value&, std::string_view, Record&);
    // Only declared here: the Private instantiation for the same tag, below, defines it. ReadReply
    // finds it through the type of its argument.
    friend Type MemberOf(ReadTag);
};

namespace {

using Replies = std::tuple<Message::SCInitSession, Message::SCGameSession, Message::SCLeaderBoard, Message::SCMyRank,
                           Message::SCRangeBoard, Message::SCRankNotify, Message::SCUpdateRank, Message::SCUserInfo>;

template <class Record>
void ReadReply(const host::Value& arguments) {
    // A fresh record for each input, so that nothing read from one input shows in the next.
    Record record;
    // What is read is logged as JSON.
    if (MemberOf(ReadTag<Record>())(arguments, "fuzz", record)) (void)host::ToJson(record);
}

}  // namespace

// An explicit instantiation may name a private member, where an ordinary use may not. Each type in
// Replies needs such a line, or its MemberOf has no definition and the link fails.
template struct Private<ReadTag<Message::SCInitSession>, &Orvane::SocketConnection::Read<Message::SCInitSession>>;
template struct Private<ReadTag<Message::SCGameSession>, &Orvane::SocketConnection::Read<Message::SCGameSession>>;
template struct Private<ReadTag<Message::SCLeaderBoard>, &Orvane::SocketConnection::Read<Message::SCLeaderBoard>>;
template struct Private<ReadTag<Message::SCMyRank>, &Orvane::SocketConnection::Read<Message::SCMyRank>>;
template struct Private<ReadTag<Message::SCRangeBoard>, &Orvane::SocketConnection::Read<Message::SCRangeBoard>>;
template struct Private<ReadTag<Message::SCRankNotify>, &Orvane::SocketConnection::Read<Message::SCRankNotify>>;
template struct Private<ReadTag<Message::SCUpdateRank>, &Orvane::SocketConnection::Read<Message::SCUpdateRank>>;
template struct Private<ReadTag<Message::SCUserInfo>, &Orvane::SocketConnection::Read<Message::SCUserInfo>>;

namespace {

// Turns a number known only at run time into a type: the fold compares it with each index in turn
// and calls ReadReply for the one that matches. The others do nothing.
template <size_t... Index>
void Read(size_t which, const host::Value& arguments, std::index_sequence<Index...>) {
    ((which == Index ? ReadReply<std::tuple_element_t<Index, Replies>>(arguments) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    if (size == 0) return 0;
    host::Value arguments;
    // Text that is no JSON ends the input quietly; an exception of a type outside host::Error
    // would still escape and stop the fuzzer.
    try {
        arguments = host::ParseJson(FuzzHost::Bytes(data + 1, size - 1));
    } catch (const host::Error&) {
        return 0;
    }
    if (!arguments.IsList()) return 0;  // The socket hands on only lists.
    constexpr size_t kReplies = std::tuple_size_v<Replies>;
    // The remainder keeps every first byte in range: with eight replies, a byte of 10 gives 2,
    // which is SCLeaderBoard. Reordering the tuple changes what a stored input means.
    Read(data[0] % kReplies, arguments, std::make_index_sequence<kReplies>());
    return 0;
}

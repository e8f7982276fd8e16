// Feeds long-polling bodies to a Socket.IO client: the first byte says whether as the answer to a handshake or as a
// poll of a connected session, whose Engine.IO and Socket.IO packets it then reads and hands to listeners.
#include "FuzzHost.h"
#include "Private.h"
#include "host/net/SocketManager.h"

// Outside an anonymous namespace, so that the explicit instantiations below can define their friends.
struct ReadPayloadTag {
    using Type = void (host::SocketManager::*)(std::string_view);
    friend Type MemberOf(ReadPayloadTag);
};

struct ReadSessionTag {
    using Type = host::SocketManager::Session (*)(std::string_view);
    friend Type MemberOf(ReadSessionTag);
};

template struct Private<ReadPayloadTag, &host::SocketManager::ReadPayload>;
template struct Private<ReadSessionTag, &host::SocketManager::ReadSession>;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost::Start();
    if (size == 0) return 0;
    const std::string_view body = FuzzHost::Bytes(data + 1, size - 1);
    if (data[0] & 1) {
        try {
            (void)MemberOf(ReadSessionTag())(body);
        } catch (const host::Error&) {
        }
        return 0;
    }
    host::SocketManager socket("http://127.0.0.1:9/socket.io/", {});
    // A listener for the events that the game listens for, and one that closes the socket in the middle of a body.
    socket.On("init_session").Add(socket, [](const host::Value& arguments) { (void)arguments.Items().size(); });
    socket.On("close").Add(socket, [&socket](const host::Value&) { socket.Close(); });
    (socket.*MemberOf(ReadPayloadTag()))(body);
    return 0;
}

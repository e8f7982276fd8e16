"""A small Socket.IO server for the socket logger's tests, on 127.0.0.1 only.

It writes each event it receives as one JSON line to the record file, answers the requests as the game's server
would, and writes its port to the ready file once it listens. The port is one that the test holds for it, so it shares
the port with the test's own bound socket. It stops on SIGTERM, or by itself after a while.

It can also play the servers that a client must cope with: one that refuses connections, one that never answers them,
one that takes only small posts, and one that ends a socket when the socket sends the event "end_session".
"""

import argparse
import asyncio
import json
import os
import signal

import socketio
from aiohttp import web
from engineio import asyncio_socket as engine_socket
from engineio import packet as engine_packet

LIFETIME_SECONDS = 120

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--record", required=True)
parser.add_argument("--ready", required=True)
# Quick pings, so that a short test sees several; a pong may be late on a busy machine.
parser.add_argument("--ping-interval", type=float, default=1)
parser.add_argument("--ping-timeout", type=float, default=5)
# Whether a connection is accepted, refused, or held by a handler that never returns, so it is never answered.
parser.add_argument("--connect", choices=["accept", "refuse", "ignore"], default="accept")
# The largest body, in bytes, that one post may carry.
parser.add_argument("--max-payload", type=int, default=1000000)
options = parser.parse_args()

server = socketio.AsyncServer(async_mode="aiohttp", ping_interval=options.ping_interval,
                              ping_timeout=options.ping_timeout, max_http_buffer_size=options.max_payload)
app = web.Application()
server.attach(app)
counts = {}

# This version of the server keeps its limit to itself, where newer ones announce it in the handshake as "maxPayload".
send_packet = engine_socket.AsyncSocket.send


async def send_announcing_limit(socket, pkt):
    if pkt.packet_type == engine_packet.OPEN:
        pkt.data["maxPayload"] = options.max_payload
    await send_packet(socket, pkt)


engine_socket.AsyncSocket.send = send_announcing_limit


def record(entry):
    with open(options.record, "a", encoding="utf-8") as file:
        file.write(json.dumps(entry) + "\n")


def player(rank):
    return {"id": f"player-{rank}", "rank": rank, "country": "PT", "properties": {"level": str(10 + rank)}}


def next_number(event):
    counts[event] = counts.get(event, 0) + 1
    return counts[event]


@server.event
async def connect(sid, environ):
    record({"event": "connect", "query": environ.get("QUERY_STRING", "")})
    if options.connect == "refuse":
        raise socketio.exceptions.ConnectionRefusedError("not today")
    if options.connect == "ignore":
        await asyncio.Event().wait()


@server.event
async def disconnect(sid):
    record({"event": "disconnect"})


@server.on("*")
async def any_event(event, sid, data):
    record({"event": event, "data": data})
    number = next_number(event)
    if event == "init_session":
        await server.emit("init_session", {"accessToken": f"token-{number}", "userInfo": player(1)}, to=sid)
    elif event == "game_session":
        await server.emit("game_session", {"id": f"game-{number}"}, to=sid)
    elif event == "leader_board":
        board = [player(rank) for rank in range(data["from"] + 1, data["to"] + 1)]
        await server.emit("leader_board", {"leaderBoardId": data["leaderBoardId"], "userInfos": board}, to=sid)
    elif event == "my_rank":
        await server.emit("my_rank", {"leaderBoardId": data["leaderBoardId"], "userInfos": [player(5)]}, to=sid)
    elif event == "range_board":
        await server.emit("range_board", {"leaderBoardId": data["leaderBoardId"], "userInfos": [player(2)],
                                          "offset": data["offset"], "count": data["count"]}, to=sid)
    elif event == "fetch_rank":
        await server.emit("update_rank", {"id": data["userId"], "rank": 9000000000, "total": 9000000001,
                                          "leaderBoardId": data["leaderBoardId"]}, to=sid)
        await server.emit("rank_notify", {"rankBelowFrom": 4, "rankBelowTo": 6, "below": player(6),
                                          "above": player(4), "rankAboveFrom": 3, "rankAboveTo": 4,
                                          "leaderBoardId": data["leaderBoardId"]}, to=sid)
    elif event == "user_info":
        await server.emit("user_info", {"userId": data["userId"], "userInfo": player(7)}, to=sid)
    elif event == "end_session":
        await server.disconnect(sid)
    elif event == "log" and data.get("event") == "malformed":
        # Replies that no record can be read from, one with a token of the wrong kind, then one that can.
        await server.emit("init_session", {"accessToken": 987654321, "userInfo": player(2)}, to=sid)
        await server.emit("user_info", {"userId": ["not", "text"], "userInfo": 5}, to=sid)
        await server.emit("user_info", "not an object", to=sid)
        await server.emit("user_info", {"userId": "after", "userInfo": player(8)}, to=sid)


async def main():
    runner = web.AppRunner(app)
    await runner.setup()
    # A stop does not wait for the long polls under way.
    site = web.TCPSite(runner, "127.0.0.1", options.port, reuse_address=True, reuse_port=True, shutdown_timeout=0.5)
    await site.start()
    port = site._server.sockets[0].getsockname()[1]
    # Whole or not at all, for the test that waits for it.
    with open(options.ready + ".part", "w", encoding="utf-8") as file:
        file.write(f"{port}\n")
    os.replace(options.ready + ".part", options.ready)
    stop = asyncio.Event()
    loop = asyncio.get_running_loop()
    loop.add_signal_handler(signal.SIGTERM, stop.set)
    try:
        await asyncio.wait_for(stop.wait(), LIFETIME_SECONDS)
    except asyncio.TimeoutError:
        pass
    await runner.cleanup()


asyncio.run(main())

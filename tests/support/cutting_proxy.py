#!/usr/bin/python3
"""A TCP proxy on loopback in front of a database server, that cuts a connection the way a network does.

    cutting_proxy.py TARGET_PORT

Prints its own port on the first line of standard output, then forwards every connection to
127.0.0.1:TARGET_PORT. Commands, one a line on standard input:
    cut [N] TEXT  the Nth time (default: the next time) a command carrying TEXT passes from a client to the
                  server, that connection is closed on both sides before the command reaches the server;
                  "cut" is printed then
    cut-answer [N] TEXT
                  the same, but the statement carrying TEXT reaches the server and runs: the connection is
                  closed on both sides when the server's answer comes, which the client never gets; "cut
                  answer" is printed then. A statement prepared with TEXT runs at its execution, so it is the
                  answer to that execution that is lost
                  Both print "armed" once the cut waits for its TEXT.
    drop        every open connection is closed at once ("dropped N" is printed)
    silent      the proxy goes silent the way a hung peer or a switch dropping packets does: every open
                connection, and every one made until "speak", passes nothing more either way and is never
                closed by the proxy; "silent N" is printed (N: the connections open then)
    speak       connections made from now on are forwarded again ("speaking" is printed); those that went
                silent stay so until their client gives up

TEXT matches whole words: "COMMIT" is the statement COMMIT, not the "COMMITTED" of "READ COMMITTED".
The proxy reads the client's side as the MariaDB/MySQL protocol's packets, so a TEXT is looked for in one
command at a time.
"""
import re
import socket
import sys
import threading

COM_QUERY, COM_STMT_PREPARE, COM_STMT_EXECUTE = 0x03, 0x16, 0x17

lock = threading.Lock()
armed = None  # (pattern, whether the answer is what is lost) of the next cut
passes = 0  # how many times the armed text may still pass before it cuts
connections = {}  # (client, server) -> what the connection waits for before it is cut (Pending)
silent = False
muted = set()  # connections that pass nothing any more


class Pending:
    """A connection whose statement was let through to lose its answer."""

    def __init__(self):
        self.prepared = False  # the statement was prepared: its id comes in the server's answer
        self.statement = None  # the prepared statement's id, whose execution's answer is lost
        self.answer = False  # the next bytes from the server are the answer to lose


def say(line):
    print(line, flush=True)


def pattern_of(text):
    """TEXT as whole words: no word character right before or after where TEXT itself begins or ends with one."""
    raw = text.encode("utf-8")
    before = rb"(?<!\w)" if re.match(rb"\w", raw[:1]) else b""
    after = rb"(?!\w)" if re.match(rb"\w", raw[-1:]) else b""
    return re.compile(before + re.escape(raw) + after)


def close(pair):
    for s in pair:
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
        s.close()


def packets(buffer):
    """The whole protocol packets at the start of buffer (header included), and what is left of it."""
    whole = []
    while len(buffer) >= 4:
        end = 4 + int.from_bytes(buffer[:3], "little")
        if len(buffer) < end:
            break
        whole.append(buffer[:end])
        buffer = buffer[end:]
    return whole, buffer


def armed_cut(packet):
    """Whether the armed text cuts at this client packet: None, "before" or "answer"."""
    global armed, passes
    if armed is None or packet[3] != 0 or not armed[0].search(packet, 5):
        return None
    if passes > 0:
        passes -= 1
        return None
    answer = armed[1]
    armed = None
    return "answer" if answer else "before"


def to_server(client, server, pair):
    """The client's commands, packet by packet: forwarded, cut before one, or one let through to lose its answer."""
    buffer = b""
    try:
        while True:
            data = client.recv(65536)
            if not data:
                break
            whole, buffer = packets(buffer + data)
            for packet in whole:
                command = packet[4] if len(packet) > 4 else None
                with lock:
                    if pair in muted:
                        continue
                    pending = connections.get(pair)
                    cut = armed_cut(packet)
                    if cut == "answer" and pending is not None:
                        pending.prepared = command == COM_STMT_PREPARE
                        pending.answer = not pending.prepared
                    elif (pending is not None and pending.statement is not None and command == COM_STMT_EXECUTE
                          and packet[5:9] == pending.statement):
                        pending.statement, pending.answer = None, True
                if cut == "before":
                    forget(pair)
                    say("cut")
                    return
                server.sendall(packet)
    except OSError:
        pass
    forget(pair)


def to_client(server, client, pair):
    """The server's answers, forwarded unless one is the answer to lose."""
    try:
        while True:
            data = server.recv(65536)
            if not data:
                break
            with lock:
                if pair in muted:
                    continue
                pending = connections.get(pair)
                lose = pending is not None and pending.answer
                if pending is not None and pending.prepared:
                    # The answer to the prepare: OK and the statement's id, or an error (nothing will run).
                    pending.prepared = False
                    pending.statement = data[5:9] if len(data) >= 9 and data[4] == 0 else None
            if lose:
                forget(pair)
                say("cut answer")
                return
            client.sendall(data)
    except OSError:
        pass
    forget(pair)


def forget(pair):
    with lock:
        connections.pop(pair, None)
        muted.discard(pair)
    close(pair)


def serve(listener, target_port):
    while True:
        client, _ = listener.accept()
        try:
            server = socket.create_connection(("127.0.0.1", target_port))
        except OSError:
            client.close()
            continue
        pair = (client, server)
        with lock:
            connections[pair] = Pending()
            if silent:
                muted.add(pair)
        threading.Thread(target=to_server, args=(client, server, pair), daemon=True).start()
        threading.Thread(target=to_client, args=(server, client, pair), daemon=True).start()


def main():
    global armed, passes, silent
    target_port = int(sys.argv[1])
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(16)
    say(listener.getsockname()[1])
    threading.Thread(target=serve, args=(listener, target_port), daemon=True).start()
    for line in sys.stdin:
        command, _, text = line.rstrip("\n").partition(" ")
        if command in ("cut", "cut-answer"):
            count, _, rest = text.partition(" ")
            if count.isdigit() and rest:
                n, text = int(count), rest
            else:
                n = 1
            with lock:
                passes, armed = n - 1, (pattern_of(text), command == "cut-answer")
            say("armed")
        elif command == "drop":
            with lock:
                open_now = list(connections)
                connections.clear()
            for pair in open_now:
                close(pair)
            say("dropped %d" % len(open_now))
        elif command == "silent":
            with lock:
                silent = True
                muted.update(connections)
                open_now = len(connections)
            say("silent %d" % open_now)
        elif command == "speak":
            with lock:
                silent = False
            say("speaking")


if __name__ == "__main__":
    main()

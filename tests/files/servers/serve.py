#!/usr/bin/python3
"""Test servers on 127.0.0.1 for the mail, FTP and update tests: smtp, ftp or https.

Prints "PORT <number>" once it listens, and serves until it is killed. What it receives goes to --folder."""
import argparse
import os
import signal
import socket
import ssl
import sys
import time
import warnings

warnings.simplefilter("ignore")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def ready(port):
    print("PORT", port, flush=True)


def smtp(args):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

    def authenticate(server, session, envelope, mechanism, data):
        with open(os.path.join(args.folder, "auth.log"), "a") as log:
            log.write(mechanism + "\n")
        ok = isinstance(data, LoginPassword) and data.login == args.user.encode() and \
            data.password == args.password.encode()
        return AuthResult(success=ok)

    class Keeper:
        count = 0

        # Every recipient as the client named it, with any parameters that it added.
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            with open(os.path.join(args.folder, "rcpt.log"), "a") as log:
                log.write(" ".join([address] + rcpt_options) + "\n")
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            Keeper.count += 1
            base = os.path.join(args.folder, "message%d" % Keeper.count)
            with open(base + ".eml", "wb") as out:
                out.write(envelope.original_content)
            with open(base + ".rcpt", "w") as out:
                out.write(envelope.mail_from + "\n" + "\n".join(envelope.rcpt_tos) + "\n")
            return "250 OK"

    port = free_port()
    controller = Controller(Keeper(), hostname="127.0.0.1", port=port, tls_context=context,
                            require_starttls=True, auth_required=True, auth_require_tls=True,
                            authenticator=authenticate)
    controller.start()
    ready(port)
    while True:
        time.sleep(3600)


def ftp(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer

    # A site without TLS offers no AUTH TLS at all.
    BaseDTP, BaseHandler = (DTPHandler, FTPHandler) if args.plain else (TLS_DTPHandler, TLS_FTPHandler)
    sent_sizes = {}

    class CuttingDTP(BaseDTP):
        # A client may start the handshake of a data connection before it sends the command.
        def readable(self):
            return getattr(self, "_ssl_accepting", False) or super().readable()

        def handle_read_event(self):
            super().handle_read_event()
            name = os.path.basename(self.file_obj.name) if self.file_obj else ""
            if args.cut and name == args.cut and self.tot_bytes_received >= args.cut_after and not self._closed:
                self._resp = ("426 Connection closed; transfer aborted.", lambda text: None)
                self.close()

    class Handler(BaseHandler):
        dtp_handler = CuttingDTP

        # A server that will not say how large a file is, so that only the client's count can stop it; or one that
        # gives the size it was sent, whatever it kept.
        def ftp_SIZE(self, path):
            if args.hide_size:
                return self.respond("502 Command not implemented.")
            if args.lie_size and path in sent_sizes:
                return self.respond("213 %d" % sent_sizes[path])
            return super().ftp_SIZE(path)

        def ftp_NLST(self, path):
            if args.refuse_list:
                return self.respond("550 Listing not allowed.")
            return super().ftp_NLST(path)

        # Which passwords reached the server, in the clear or not.
        def ftp_PASS(self, line):
            with open(os.path.join(os.path.dirname(args.folder.rstrip("/")), "ftp-logins.log"), "a") as log:
                log.write(("TLS " if getattr(self, "_ssl_established", False) else "plain ") + line + "\n")
            return super().ftp_PASS(line)

        def on_incomplete_file_received(self, file):
            with open(os.path.join(os.path.dirname(args.folder.rstrip("/")), "ftp-incomplete.log"), "a") as log:
                log.write(os.path.basename(file) + "\n")

        def on_file_received(self, file):
            # A server that takes a data connection's early end for the end of the file keeps a short copy.
            if args.shorten and os.path.basename(file) == args.shorten:
                sent_sizes[file] = os.path.getsize(file)
                os.truncate(file, os.path.getsize(file) // 2)

        def ftp_RNTO(self, path):
            if args.refuse_rename and self._rnfr and os.path.basename(self._rnfr) == args.refuse_rename:
                self._rnfr = None
                return self.respond("550 Rename not allowed.")
            answer = super().ftp_RNTO(path)
            # A client killed as soon as this rename is made, before it hears of it.
            if args.kill_after_rename and os.path.basename(path) == args.kill_after_rename:
                with open(args.kill_pid_file) as pid:
                    os.kill(int(pid.read()), signal.SIGKILL)
            return answer

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.folder, perm="elradfmwMT")
    Handler.authorizer = authorizer
    if not args.plain:
        from OpenSSL import SSL
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(args.cert)
        context.use_privatekey_file(args.key)
        # The data connections resume the session of the control connection.
        context.set_session_id(b"lanternova-tests")
        Handler.ssl_context = context
    Handler.passive_ports = None
    import logging
    logging.basicConfig(level=logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), Handler)
    ready(server.address[1])
    server.serve_forever()


def https(args):
    if args.never_answer:
        # Takes every connection and says nothing, not even the start of TLS.
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        ready(listener.getsockname()[1])
        held = []
        while True:
            held.append(listener.accept()[0])
            with open(os.path.join(args.folder, "connections.log"), "a") as log:
                log.write("accepted\n")
    import functools
    from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

    class Quiet(SimpleHTTPRequestHandler):
        def log_message(self, *_):
            pass

    server = ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=args.folder))
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    ready(server.server_address[1])
    server.serve_forever()


parser = argparse.ArgumentParser()
parser.add_argument("kind", choices=["smtp", "ftp", "https"])
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--folder", required=True)
parser.add_argument("--user", default="leader")
parser.add_argument("--password", default="secret")
parser.add_argument("--cut", default="")
parser.add_argument("--cut-after", type=int, default=0)
parser.add_argument("--refuse-list", action="store_true")
parser.add_argument("--refuse-rename", default="")
parser.add_argument("--kill-after-rename", default="")
parser.add_argument("--kill-pid-file", default="")
parser.add_argument("--shorten", default="")
parser.add_argument("--hide-size", action="store_true")
parser.add_argument("--lie-size", action="store_true")
parser.add_argument("--plain", action="store_true")
parser.add_argument("--never-answer", action="store_true")
arguments = parser.parse_args()
{"smtp": smtp, "ftp": ftp, "https": https}[arguments.kind](arguments)

#!/usr/bin/python3
"""Test servers on 127.0.0.1 for the mail, FTP and update tests: smtp, ftp, vsftpd, proftpd or https.

Prints "PORT <number>" once it listens, and serves until it is killed. What it receives goes to --folder."""
import argparse
import os
import signal
import socket
import ssl
import subprocess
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
    import logging
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    logging.getLogger("mail.log").setLevel(logging.ERROR)  # a login in the clear is what the tests want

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

    # With --refuse-tls, one that offers STARTTLS and then answers 454 to it, or closes the connection; and takes the
    # login in the clear.
    from aiosmtpd.smtp import SMTP

    class Refusing(SMTP):
        async def smtp_STARTTLS(self, arg):
            if args.refuse_tls == "close":
                self.transport.close()
                return
            await self.push("454 4.7.0 TLS not available due to temporary reason")

    class RefusingController(Controller):
        def factory(self):
            return Refusing(self.handler, **self.SMTP_kwargs)

    # With --plain, a server without STARTTLS that takes the login in the clear; with --no-auth too, one that
    # offers no login at all.
    port = free_port()
    clear = args.plain or bool(args.refuse_tls)
    controller = (RefusingController if args.refuse_tls else Controller)(
        Keeper(), hostname="127.0.0.1", port=port, tls_context=None if args.plain else context,
        require_starttls=not clear, auth_required=not args.no_auth, auth_require_tls=args.no_auth or not clear,
        authenticator=authenticate)
    controller.start()
    ready(port)
    while True:
        time.sleep(3600)


def ftp(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer, ThreadedFTPServer

    # A site without TLS offers no AUTH TLS at all.
    BaseDTP, BaseHandler = (DTPHandler, FTPHandler) if args.plain else (TLS_DTPHandler, TLS_FTPHandler)
    sent_sizes = {}
    cut_reads = [0]
    # How often each command that changes the site has come, by the command and the file's name: "DELE LN4Data.bak".
    changes = {}

    # With --nth 0, each such command kills the client that the file names while it is there, and the file goes with
    # the kill: a scene names the one run to be killed.
    def kill_client():
        if args.nth == 0 and not os.path.exists(args.kill_pid_file):
            return
        with open(args.kill_pid_file) as pid:
            os.kill(int(pid.read()), signal.SIGKILL)
        if args.nth == 0:
            os.remove(args.kill_pid_file)

    class CuttingDTP(BaseDTP):
        # A client may start the handshake of a data connection before it sends the command.
        def readable(self):
            return getattr(self, "_ssl_accepting", False) or super().readable()

        def handle_read_event(self):
            super().handle_read_event()
            name = os.path.basename(self.file_obj.name) if self.file_obj else ""
            if args.cut and name == args.cut and self.tot_bytes_received >= args.cut_after and not self._closed:
                self.cut()
            if args.late_words and name == args.late_words and self.tot_bytes_received >= args.cut_after and \
                    not getattr(self, "_spoken", False):
                self._spoken = True
                self.speak_late()

        # A busy server, which reads no more of the upload until the client has ended its side, and only then says
        # something on the data connection (as a TLS 1.3 server's late session tickets do).
        def speak_late(self):
            client = "%08X:%04X" % (0x0100007F, self.socket.getpeername()[1])
            server = "%08X:%04X" % (0x0100007F, self.socket.getsockname()[1])
            deadline = time.monotonic() + 50
            while time.monotonic() < deadline:
                with open("/proc/net/tcp") as table:
                    states = [line.split()[3] for line in table if line.split()[1:3] == [client, server]]
                if states != ["01"]:  # no longer established
                    break
                time.sleep(0.01)
            self.socket.send(b"!")

        # A server that ends a download of the file early, as a network that drops the data connection would.
        # Checked before each write, so that a file smaller than one write is cut too.
        def handle_write(self):
            name = os.path.basename(self.file_obj.name) if self.file_obj else ""
            if args.cut_read and name == args.cut_read and self.tot_bytes_sent >= args.cut_after and \
                    not self._closed and (args.cut_reads == 0 or cut_reads[0] < args.cut_reads):
                cut_reads[0] += 1
                self.cut()
                return
            # A server that sends the file a byte a second.
            if args.trickle and name == args.trickle:
                self.ac_out_buffer_size = 1
                time.sleep(1)
            super().handle_write()

        def cut(self):
            self._resp = ("426 Connection closed; transfer aborted.", lambda text: None)
            self.close()

    # A command held until the test lets it go: while the flag file is there, an upload to the file, a rename to it or
    # the making of the folder waits before it begins, and says so beside the flag (".held" while one waits, a line in ".holds" for each).
    # With --hold-command any command is held so, named by the command and its file's or folder's name:
    # "NLST pack57", "RETR status.kvl", "MDTM LN4Data.bak", or by the start of that, "RETR status.kvl.new*"; with
    # --hold-nth, only its nth times ("3,4"), each after the first while a flag of its own is there ("-2" after the
    # flag's name, and so on).
    held_count = [0]
    commands_seen = {}

    def held(file):
        if args.hold and os.path.basename(file) == args.hold:
            wait_held(os.path.basename(file))

    def wait_held(name, flag=None):
        flag = flag or args.hold_flag
        if os.path.exists(flag) and not (args.hold_once and held_count[0]):
            held_count[0] += 1
            open(flag + ".held", "w").close()
            with open(flag + ".holds", "a") as holds:
                holds.write(name + "\n")
            deadline = time.monotonic() + 50
            while os.path.exists(flag) and time.monotonic() < deadline:
                time.sleep(0.05)
            try:
                os.remove(flag + ".held")
            except FileNotFoundError:
                pass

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

        # A server that will not say when a file was written, or says the same time of every file.
        def ftp_MDTM(self, path):
            if args.no_mdtm:
                return self.respond("502 Command not implemented.")
            if args.constant_mdtm:
                return self.respond("213 20200101000000")
            return super().ftp_MDTM(path)

        # A server that offers AUTH TLS and then refuses it, or closes the connection; it takes the login in the clear.
        def ftp_AUTH(self, line):
            if args.refuse_tls == "close":
                return self.close()
            if args.refuse_tls:
                return self.respond("454 TLS not available.")
            return super().ftp_AUTH(line)

        # A server whose last reply to a download of the file comes late, after the data connection has ended.
        # A file that no one may read is refused as a host refuses it, also to a server that runs as root.
        def ftp_RETR(self, file):
            if os.path.isfile(file) and not os.stat(file).st_mode & 0o444:
                return self.respond("550 Permission denied.")
            self._late = args.late_final and os.path.basename(file) == args.late_final
            return super().ftp_RETR(file)

        # A client to be killed once its command is done dies before the answer leaves, so that it cannot go on to
        # its next command, which this server would still read and carry out.
        def respond(self, resp, **more):
            # An upload's "226" is answered before the server is told of the file.
            received = resp.startswith("226") and getattr(self, "_kill_when_received", None)
            if received or getattr(self, "_kill_at_answer", False) and resp[:1] in ("2", "3"):
                self._kill_at_answer = self._kill_when_received = False
                kill_client()
            if getattr(self, "_late", False) and resp.startswith("226"):
                self._late = False
                return self.ioloop.call_later(args.late_ms / 1000, lambda: BaseHandler.respond(self, resp, **more))
            return super().respond(resp, **more)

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

        # Each command that changes the site may be logged, refused once, or followed by the client's death before it
        # hears the answer: the nth of its kind, as --nth says.
        def process_command(self, cmd, *arguments, **kwargs):
            named = arguments[0] if arguments and isinstance(arguments[0], str) and cmd != "PASS" else ""
            named = (cmd + " " + os.path.basename(named.rstrip("/"))).strip()
            if args.log_every_command:
                with open(os.path.join(os.path.dirname(args.folder.rstrip("/")), "ftp-every-command.log"), "a") as log:
                    log.write(named + "\n")
            pattern = args.hold_command
            if pattern and (named == pattern or (pattern.endswith("*") and named.startswith(pattern[:-1]))):
                commands_seen[pattern] = commands_seen.get(pattern, 0) + 1
                nths = args.hold_nth.split(",") if args.hold_nth else []
                if not nths:
                    wait_held(named)
                elif str(commands_seen[pattern]) in nths:
                    place = nths.index(str(commands_seen[pattern]))
                    wait_held(named, args.hold_flag + ("-%d" % (place + 1) if place else ""))
            if cmd not in ("STOR", "DELE", "RNFR", "RNTO", "MKD", "RMD") or not arguments or not arguments[0]:
                return super().process_command(cmd, *arguments, **kwargs)
            change = cmd + " " + os.path.basename(arguments[0])
            changes[change] = changes.get(change, 0) + 1
            chosen = args.nth in (0, changes[change])
            if args.refuse_once == change and chosen:
                self._rnfr = None
                with open(os.path.join(os.path.dirname(args.folder.rstrip("/")), "ftp-refused.log"), "a") as log:
                    log.write(change + "\n")
                return self.respond("550 Refused this once.")
            self._kill_at_answer = args.kill_after == change and chosen and cmd != "STOR"
            super().process_command(cmd, *arguments, **kwargs)
            self._kill_at_answer = False
            # Only a command that was done: a delete of a file that is not there changes nothing.
            if cmd != "STOR" and self._last_response[:1] not in ("2", "3"):
                changes[change] -= 1
                return
            if args.log_commands:
                with open(os.path.join(os.path.dirname(args.folder.rstrip("/")), "ftp-commands.log"), "a") as log:
                    log.write(change + "\n")
            if args.kill_after == change and chosen and cmd == "STOR":
                self._kill_when_received = arguments[0]

        def on_file_received(self, file):
            if getattr(self, "_kill_when_received", None) == file:
                kill_client()
            # A server that takes a data connection's early end for the end of the file keeps a short copy.
            if args.shorten and os.path.basename(file) == args.shorten:
                sent_sizes[file] = os.path.getsize(file)
                os.truncate(file, os.path.getsize(file) // 2)

        def ftp_STOR(self, file, mode="w"):
            held(file)
            return super().ftp_STOR(file, mode)

        # A server that refuses to remove any folder.
        def ftp_RMD(self, path):
            if args.refuse_rmd:
                return self.respond("550 Removing folders is not allowed.")
            return super().ftp_RMD(path)

        # A server whose administrator forbids making folders, or one that answers success to a folder that stands.
        def ftp_MKD(self, path):
            held(path)
            if args.refuse_mkd:
                return self.respond("550 Permission denied.")
            if args.mkd_exists_ok and os.path.isdir(path):
                return self.respond('257 "%s" directory created.' % self.fs.fs2ftp(path).replace('"', '""'))
            return super().ftp_MKD(path)

        def ftp_RNTO(self, path):
            held(path)
            if args.refuse_rename and self._rnfr and os.path.basename(self._rnfr) == args.refuse_rename:
                self._rnfr = None
                return self.respond("550 Rename not allowed.")
            # A server that renames nothing over a name that stands, a folder included.
            if args.refuse_rename_over and os.path.exists(path):
                self._rnfr = None
                return self.respond("550 Rename not allowed: the target exists.")
            # A client killed as soon as this rename is made, before it hears of it.
            if args.kill_after_rename and os.path.basename(path) == args.kill_after_rename:
                self._kill_at_answer = True
            return super().ftp_RNTO(path)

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
    # A held command must not stop the other leaders' connections.
    server = (ThreadedFTPServer if args.hold or args.hold_command else FTPServer)(("127.0.0.1", 0), Handler)
    ready(server.address[1])
    server.serve_forever()


def serve_with(command, port, environment=None):
    """Runs a server of the system's that listens on the port, ends with this script, and is served until it ends."""
    def die_with_parent():
        import ctypes
        ctypes.CDLL(None).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG

    server = subprocess.Popen(command, env=environment, preexec_fn=die_with_parent, stdin=subprocess.DEVNULL)
    name = os.path.basename(command[0])
    for _ in range(200):
        if server.poll() is not None:
            sys.exit("%s stopped at once: %d" % (name, server.returncode))
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            break
        except OSError:
            time.sleep(0.05)
    ready(port)
    server.wait()


def vsftpd(args):
    """Debian's vsftpd as an administrator sets it up for TLS, requiring that every data connection resume the TLS
    session of its control connection. It takes the anonymous login, with any password, into --folder; its config
    and log lie in a folder "vsftpd" beside it."""
    work = os.path.join(os.path.dirname(os.path.abspath(args.folder).rstrip("/")), "vsftpd")
    empty = os.path.join(work, "empty")
    os.makedirs(empty, exist_ok=True)
    root = os.path.abspath(args.folder)
    as_root = os.geteuid() == 0
    if as_root:
        # The server works as the user "ftp" inside its root, which that user may not write to.
        os.chmod(root, 0o755)
        for folder, subfolders, files in os.walk(root):
            for name in subfolders:
                os.chmod(os.path.join(folder, name), 0o777)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o666)
    port = free_port()
    settings = {
        "listen": "YES", "listen_ipv6": "NO", "listen_address": "127.0.0.1", "listen_port": port,
        "background": "NO", "seccomp_sandbox": "NO",
        "anonymous_enable": "YES", "local_enable": "NO", "no_anon_password": "NO", "anon_root": root,
        "write_enable": "YES", "anon_upload_enable": "YES", "anon_mkdir_write_enable": "YES",
        "anon_other_write_enable": "YES", "anon_world_readable_only": "NO", "anon_umask": "022",
        "ssl_enable": "YES", "allow_anon_ssl": "YES", "force_anon_logins_ssl": "YES", "force_anon_data_ssl": "YES",
        "require_ssl_reuse": "YES", "rsa_cert_file": os.path.abspath(args.cert),
        "rsa_private_key_file": os.path.abspath(args.key),
        # Its own default, one cipher that TLS 1.2 no longer allows, is what every administrator replaces.
        "ssl_ciphers": "HIGH",
        "pasv_enable": "YES", "pasv_address": "127.0.0.1", "secure_chroot_dir": empty,
        "xferlog_enable": "YES", "xferlog_file": os.path.join(work, "xfer.log"),
        "vsftpd_log_file": os.path.join(work, "vsftpd.log"), "dual_log_enable": "YES", "log_ftp_protocol": "YES",
    }
    # An administrator who lets the leaders change files but make or remove no folders.
    denied = [command for command, refused in (("MKD", args.refuse_mkd), ("RMD", args.refuse_rmd)) if refused]
    if denied:
        settings["cmds_denied"] = ",".join(denied)
    if not as_root:
        # Without root it can neither change users nor lock itself into its folder.
        settings["run_as_launching_user"] = "YES"
    config = os.path.join(work, "vsftpd.conf")
    with open(config, "w") as out:
        out.write("".join("%s=%s\n" % item for item in settings.items()))
    environment = dict(os.environ)
    if args.tls_max:
        # The server's side of the handshake offers no later version.
        openssl = os.path.join(work, "openssl.cnf")
        with open(openssl, "w") as out:
            out.write("openssl_conf = start\n[start]\nssl_conf = ssl\n[ssl]\nsystem_default = limits\n"
                      "[limits]\nMaxProtocol = TLSv%s\n" % args.tls_max)
        environment["OPENSSL_CONF"] = openssl
    serve_with(["/usr/sbin/vsftpd", config], port, environment)


def proftpd(args):
    """ProFTPD as an administrator sets it up for TLS, with the user and password of the tests' own server; its
    config, logs and the user file lie in a folder "proftpd" beside --folder. With --refuse-mkd it forbids making
    folders, as <Limit MKD> does, and with --refuse-rmd removing them."""
    import crypt
    import grp
    import pwd
    import shutil
    work = os.path.join(os.path.dirname(os.path.abspath(args.folder).rstrip("/")), "proftpd")
    os.makedirs(work, exist_ok=True)
    root = os.path.abspath(args.folder)
    # The leaders' sessions work as the user who started the server, who may reach the folder.
    uid, gid = os.getuid(), os.getgid()
    users = os.path.join(work, "users")
    with open(users, "w") as out:
        out.write("%s:%s:%d:%d::%s:/bin/sh\n" % (args.user, crypt.crypt(args.password, crypt.mksalt(crypt.METHOD_SHA512)),
                                                 uid, gid, root))
    os.chmod(users, 0o600)
    port = free_port()
    # Debian's FTP servers conflict with each other: ProFTPD runs from where test.sh unpacked it, else as installed.
    peers = os.environ.get("LANTERNOVA_PEERS") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "lanternova", "peers")
    unpacked = os.path.join(peers, "usr", "lib", "proftpd")
    modules = unpacked if os.path.isdir(unpacked) else "/usr/lib/proftpd"
    tls = os.path.exists(os.path.join(modules, "mod_tls.so"))
    # Only root may lock the leaders' sessions into their folder with chroot; for any other user mod_vroot does it
    # within the server, so that the site looks the same to them.
    virtual_root = os.geteuid() != 0
    if virtual_root and not os.path.exists(os.path.join(modules, "mod_vroot.so")):
        sys.exit("ProFTPD has no mod_vroot, without which a user who is not root cannot keep the leaders in their "
                 "folder: ./test.sh unpacks proftpd-mod-vroot")
    lines = [
        "ServerType standalone", "DefaultServer on", "Port %d" % port, "DefaultAddress 127.0.0.1",
        "SocketBindTight on", "UseIPv6 off", "UseReverseDNS off", "WtmpLog off",
        # The daemon keeps the user that started it, so that it ends with this script.
        "ServerName \"Lanternova tests\"", "User %s" % pwd.getpwuid(os.getuid()).pw_name,
        "Group %s" % grp.getgrgid(os.getgid()).gr_name, "Umask 022",
        "PidFile %s/proftpd.pid" % work, "ScoreboardFile %s/proftpd.scoreboard" % work,
        "DelayTable %s/proftpd.delay" % work, "SystemLog %s/proftpd.log" % work,
        "TransferLog %s/xfer.log" % work, "ExtendedLog %s/commands.log ALL" % work,
        "AuthOrder mod_auth_file.c", "AuthUserFile %s" % users, "RequireValidShell off", "DefaultRoot ~",
        "AllowOverwrite on", "MaxInstances 30", "RootLogin on",
    ]
    if tls or virtual_root:
        lines.append("ModulePath %s" % modules)
    if virtual_root:
        lines += ["LoadModule mod_vroot.c", "VRootEngine on"]
    if tls:
        lines += [
            "LoadModule mod_tls.c",
            "TLSEngine on", "TLSRequired on", "TLSProtocol TLSv1.2 TLSv1.3", "TLSLog %s/tls.log" % work,
            "TLSRSACertificateFile %s" % os.path.abspath(args.cert),
            "TLSRSACertificateKeyFile %s" % os.path.abspath(args.key),
        ]
    if args.refuse_mkd:
        lines += ["<Limit MKD XMKD>", "DenyAll", "</Limit>"]
    if args.refuse_rmd:
        lines += ["<Limit RMD XRMD>", "DenyAll", "</Limit>"]
    config = os.path.join(work, "proftpd.conf")
    with open(config, "w") as out:
        out.write("\n".join(lines) + "\n")
    program = shutil.which("proftpd", path=os.path.join(peers, "usr", "sbin") + ":" + os.environ.get("PATH", "") +
                           ":/usr/local/sbin:/usr/sbin:/usr/local/bin")
    serve_with([program or "proftpd", "--nodaemon", "-c", config], port)


def https(args):
    if args.never_answer:
        # Takes every connection and says nothing, not even the start of TLS; logs each connection taken and each
        # that the client ends.
        import selectors
        listener = socket.socket()
        listener.bind(("127.0.0.1", 0))
        listener.listen(16)
        ready(listener.getsockname()[1])
        watch = selectors.DefaultSelector()
        watch.register(listener, selectors.EVENT_READ)
        while True:
            for key, _ in watch.select():
                if key.fileobj is listener:
                    watch.register(listener.accept()[0], selectors.EVENT_READ)
                    event = "accepted"
                else:
                    try:
                        if key.fileobj.recv(4096):
                            continue
                    except OSError:
                        pass
                    watch.unregister(key.fileobj)
                    key.fileobj.close()
                    event = "closed"
                with open(os.path.join(args.folder, "connections.log"), "a") as log:
                    log.write(event + "\n")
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
parser.add_argument("kind", choices=["smtp", "ftp", "vsftpd", "proftpd", "https"])
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--folder", required=True)
parser.add_argument("--user", default="leader")
parser.add_argument("--password", default="secret")
parser.add_argument("--cut", default="")
parser.add_argument("--cut-after", type=int, default=0)
parser.add_argument("--late-words", default="")  # the file whose upload the server reads late, from --cut-after
parser.add_argument("--cut-read", default="")
parser.add_argument("--cut-reads", type=int, default=0)  # how many of its downloads are cut; 0 for all
parser.add_argument("--refuse-list", action="store_true")
parser.add_argument("--refuse-rename", default="")
parser.add_argument("--refuse-rmd", action="store_true")
parser.add_argument("--refuse-rename-over", action="store_true")
parser.add_argument("--kill-after-rename", default="")
parser.add_argument("--kill-pid-file", default="")
parser.add_argument("--hold", default="")  # the file (or folder) whose upload, rename or MKD waits while --hold-flag exists
parser.add_argument("--hold-command", default="")  # "RETR status.kvl": the command that waits while --hold-flag exists
parser.add_argument("--hold-flag", default="")
parser.add_argument("--hold-once", action="store_true")  # only the first such command waits
parser.add_argument("--hold-nth", default="")  # with --hold-command: only its nth times, "3,4"
parser.add_argument("--kill-after", default="")  # "RNTO LN4Data.bak": the client dies as the command is done
parser.add_argument("--refuse-once", default="")  # "DELE LN4Data.bak.new": the command fails once
parser.add_argument("--nth", type=int, default=1)  # of those commands, the one meant; 0 for each (see kill_client)
parser.add_argument("--log-commands", action="store_true")
# Every command that the server takes, with the base name of its argument: what a step costs, counted.
parser.add_argument("--log-every-command", action="store_true")
parser.add_argument("--refuse-mkd", action="store_true")
parser.add_argument("--mkd-exists-ok", action="store_true")
parser.add_argument("--shorten", default="")
parser.add_argument("--hide-size", action="store_true")
parser.add_argument("--no-mdtm", action="store_true")
parser.add_argument("--constant-mdtm", action="store_true")
parser.add_argument("--trickle", default="")  # the file whose download comes a byte a second
parser.add_argument("--lie-size", action="store_true")
parser.add_argument("--plain", action="store_true")
parser.add_argument("--late-final", default="")  # the file whose download's "226" comes --late-ms late
parser.add_argument("--late-ms", type=int, default=0)
parser.add_argument("--refuse-tls", choices=["", "454", "close"], default="")
parser.add_argument("--no-auth", action="store_true")
parser.add_argument("--never-answer", action="store_true")
parser.add_argument("--tls-max", default="")
arguments = parser.parse_args()
{"smtp": smtp, "ftp": ftp, "vsftpd": vsftpd, "proftpd": proftpd, "https": https}[arguments.kind](arguments)

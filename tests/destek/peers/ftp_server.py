"""FTP server for the tests: serves FOLDER read-only on 127.0.0.1 to one account.

usage: ftp_server.py FOLDER USER PASSWORD [--tls CERT KEY]
With --tls it takes logins over TLS only (AUTH TLS); its data channel stays plain (pyftpdlib's
protected data channel does not complete a handshake with today's clients).
Prints "READY <port>" when it listens; ends when its standard input closes or after 90 s."""
import logging
import signal
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.ERROR)
folder, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elr")


if "--tls" in sys.argv:
    from pyftpdlib.handlers import TLS_FTPHandler
    i = sys.argv.index("--tls")

    class Handler(TLS_FTPHandler):
        certfile = sys.argv[i + 1]
        keyfile = sys.argv[i + 2]
        tls_control_required = True
        tls_data_required = False

        def ftp_PROT(self, line):
            self.respond("536 Only a clear data channel is offered.")
else:
    class Handler(FTPHandler):
        pass


Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
print("READY %d" % server.socket.getsockname()[1], flush=True)
threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.2}, daemon=True).start()
signal.alarm(90)
sys.stdin.read()
server.close_all()

"""FTP server for the tests: serves FOLDER read-only on 127.0.0.1 to one account.

usage: ftp_server.py FOLDER USER PASSWORD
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


class Handler(FTPHandler):
    pass


Handler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), Handler)
print("READY %d" % server.socket.getsockname()[1], flush=True)
threading.Thread(target=server.serve_forever, kwargs={"timeout": 0.2}, daemon=True).start()
signal.alarm(90)
sys.stdin.read()
server.close_all()

"""SMTP sink for the tests: listens on 127.0.0.1, asks for a login, and writes every mail it
receives into a folder (mailN.eml: the message as received; mailN.env: envelope and login).

usage: smtp_sink.py FOLDER USER PASSWORD [--refuse-login] [--starttls CERT KEY]
With --starttls it offers STARTTLS with that certificate and takes a login and mail only after it.
Prints "READY <port>" when it listens; ends when its standard input closes or after 90 s."""
import json
import logging
import os
import signal
import socket
import ssl
import sys
import warnings

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

warnings.simplefilter("ignore")  # a login without TLS is what a loopback sink is for
logging.getLogger("mail.log").setLevel(logging.CRITICAL)
folder, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
refuse = "--refuse-login" in sys.argv[4:]
tls = None
if "--starttls" in sys.argv:
    i = sys.argv.index("--starttls")
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(sys.argv[i + 1], sys.argv[i + 2])


class Handler:
    async def handle_DATA(self, server, session, envelope):
        n = len([f for f in os.listdir(folder) if f.endswith(".eml")])
        with open(os.path.join(folder, "mail%d.eml" % n), "wb") as f:
            f.write(envelope.original_content)
        login = session.auth_data.decode() if isinstance(session.auth_data, bytes) else session.auth_data
        with open(os.path.join(folder, "mail%d.env" % n), "w") as f:
            json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos, "login": login,
                       "tls": session.ssl is not None}, f)
        return "250 OK"


def authenticate(server, session, envelope, mechanism, data):
    ok = (not refuse and isinstance(data, LoginPassword)
          and data.login.decode() == user and data.password.decode() == password)
    return AuthResult(success=ok, handled=False, auth_data=data.login if ok else None)


s = socket.socket()
s.bind(("127.0.0.1", 0))
port = s.getsockname()[1]
s.close()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, authenticator=authenticate,
                        auth_required=True, auth_require_tls=tls is not None,
                        tls_context=tls, require_starttls=tls is not None)
controller.start()
print("READY %d" % port, flush=True)
signal.alarm(90)
sys.stdin.read()
controller.stop()

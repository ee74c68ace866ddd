#!/usr/bin/python3
"""Reads a message as a mail program would: prints its decoded subject and To line, then the name and type of each
attachment, which it saves under its name in the folder, then the body."""
import email
import email.policy
import os
import sys

with open(sys.argv[1], "rb") as source:
    message = email.message_from_binary_file(source, policy=email.policy.default)
print(message["subject"])
print(message["to"])
for part in message.iter_attachments():
    print(part.get_filename() + ": " + part.get_content_type())
    with open(os.path.join(sys.argv[2], part.get_filename()), "wb") as out:
        out.write(part.get_payload(decode=True))
body = message.get_body(preferencelist=("plain",))
print(body.get_content().replace("\r\n", "\n").strip())

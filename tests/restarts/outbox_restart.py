#!/usr/bin/python3
"""A leader makes a new outbox and schedules a message; the program is closed and started again, the message is
still there, and the scheduled-mail program (played here from the outbox's own files) sends it to the SMTP server,
where it is read back."""
import email
import email.policy
import os
import smtplib
import ssl
import struct

from scene import Scene, Unexpected

SUBJECT = "Blue and Gold Banquet"
BODY = "Bring a dish to share."
ROSTER = b"Den 1\r\nTom Smith\r\n"


def text(record, start, width):
    return record[start:start + width].split(b"\0")[0].decode("cp1252")


def scheduled_messages(folder):
    """The messages of the outbox in the order that they are due, as the scheduled-mail program reads them."""
    with open(os.path.join(folder, "index.mailer"), "rb") as index_file:
        index = index_file.read()
    count = struct.unpack_from("<i", index, 4)[0]
    order = struct.unpack_from(f"<{count}i", index, 8)
    size = 196592
    messages = []
    with open(os.path.join(folder, "data.mailer"), "rb") as data:
        if os.fstat(data.fileno()).st_size != 100 * size:
            raise Unexpected("the outbox's data file is not whole")
        for number in order:
            data.seek(number * size)
            record = data.read(size)
            messages.append({
                "subject": text(record, 18, 100), "body": text(record, 118, 10000),
                "to": [text(record, 70118 + 120 * i, 120) for i in range(1000) if record[70118 + 120 * i]],
                "attachments": [text(record, 190118 + 260 * i, 260) for i in range(20) if record[190118 + 260 * i]],
                "server": text(record, 195318, 60), "user": text(record, 195378, 60),
                "password": text(record, 195438, 60), "sender": text(record, 195498, 60),
                "port": int(text(record, 195558, 6))})
    return messages


def send(message, authority):
    letter = email.message.EmailMessage()
    letter["From"], letter["To"], letter["Subject"] = message["sender"], ", ".join(message["to"]), message["subject"]
    letter.set_content(message["body"])
    for path in message["attachments"]:
        with open(path, "rb") as attachment:
            letter.add_attachment(attachment.read(), "application", "octet-stream", filename=os.path.basename(path))
    with smtplib.SMTP(message["server"], message["port"], timeout=20) as server:
        server.starttls(context=ssl.create_default_context(cafile=authority))
        server.login(message["user"], message["password"])
        server.send_message(letter)


def schedule_management(scene, shift=False):
    desk = scene.desktop
    if shift:  # the leader holds Shift to be offered a new outbox
        desk.keys_down("shift")
    try:
        desk.menu("File", "Schedule Email Messages...")
    finally:
        if shift:
            desk.keys_up("shift")


with Scene("outbox") as scene:
    desk = scene.desktop
    port = scene.serve("smtp", scene.path("smtp"))
    home = scene.home("akela")
    outbox = os.path.join(home, "Letterkite")
    roster = scene.path("Roster.txt")
    with open(roster, "wb") as report:
        report.write(ROSTER)

    # The first evening: the outbox is made, and a message goes in for later.
    scene.first_start(home)
    schedule_management(scene, shift=True)
    desk.answer("Create New Email Files?", "Yes")
    window = desk.expect("Email Schedule Management")
    desk.press("Add New", window)
    message = desk.expect("Send Email")
    desk.press("Email Options...", message)
    options = desk.expect("Email Options")
    for caption, value in [("SMTP Server:", "127.0.0.1"), ("Port:", str(port)), ("User Name:", "leader"),
                           ("Password:", "secret"), ("E-mail Address:", "akela@pack.test")]:
        desk.fill(caption, value, options)
    desk.press("OK", options)
    desk.press("Attachment(s)...", message)
    attachments = desk.expect("Email Attachment(s)")
    desk.press("Add", attachments)
    chooser = desk.expect("Select Attachment")
    desk.fill("File name:", roster, chooser)
    # The file name's completion list comes up when its folder has been read, which a busy machine does late, and
    # then takes the first Return (or a click) for itself: the key is given again while the box stays.
    for attempt in range(3):
        desk.keys("Return")
        try:
            desk.wait(lambda: not desk._window("Select Attachment"), "the box to close", seconds=5,
                      allowed=["Select Attachment"])
            break
        except Unexpected:
            if attempt == 2:
                raise
    desk.shows("Roster.txt", attachments)
    desk.press("OK", attachments)
    desk.fill("Other email address:", "cubmaster@pack.test", message)
    desk.press("To >>", message)
    desk.fill("Send message on:", "02/14/27", message)
    desk.fill("Time:", "6:30 PM", message)
    desk.fill("Subject:", SUBJECT, message)
    desk.fill("Message:", BODY, message)
    desk.press("OK", message)
    desk.press("Close", desk.expect("Email Schedule Management"))
    scene.leave()

    # The next evening the message is still waiting, whole.
    scene.evening(home, empty=True)
    schedule_management(scene)
    window = desk.expect("Email Schedule Management")
    desk.shows(SUBJECT, window)
    desk.press("Close", window)
    scene.leave()

    # Its time comes.
    messages = scheduled_messages(outbox)
    if [m["subject"] for m in messages] != [SUBJECT] or messages[0]["to"] != ["cubmaster@pack.test"]:
        raise Unexpected(f"the outbox holds {messages}")
    send(messages[0], scene.keys["authority"])
    with open(scene.path("smtp", "message1.eml"), "rb") as received:
        letter = email.message_from_binary_file(received, policy=email.policy.default)
    with open(scene.path("smtp", "message1.rcpt")) as envelope:
        if envelope.read().split() != ["akela@pack.test", "cubmaster@pack.test"]:
            raise Unexpected("the message went to the wrong people")
    if letter["subject"] != SUBJECT or letter.get_body(("plain",)).get_content().strip() != BODY:
        raise Unexpected(f"the server got {letter['subject']!r}: {letter.get_body(('plain',)).get_content()!r}")
    # The attachment went with it, from the copy that the outbox keeps of it.
    parts = [(part.get_filename(), part.get_content()) for part in letter.iter_attachments()]
    kept = [os.path.join(outbox, "attach001", "Roster.txt")]
    if parts != [("Roster.txt", ROSTER)] or messages[0]["attachments"] != kept:
        raise Unexpected(f"the attachments are {parts}, from {messages[0]['attachments']}")

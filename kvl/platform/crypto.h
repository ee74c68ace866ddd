#pragma once

#include <QByteArray>

#include <optional>

// Sealed data is a 16-byte salt, the AES-256-GCM cipher text and its 16-byte tag. Key and nonce come from the pass
// phrase and the salt through scrypt, which takes about a tenth of a second so that guessing is slow.
inline constexpr int SealOverhead = 32;

enum class CryptoFailure { None, NoKey, Refused };

struct CryptoResult {
    QByteArray bytes;
    CryptoFailure failure = CryptoFailure::None;
};

CryptoResult Seal(QByteArrayView plain, QByteArrayView passPhrase);
// Refuses a wrong pass phrase and any changed byte alike.
CryptoResult Unseal(QByteArrayView sealed, QByteArrayView passPhrase);

// Keys that are wanted soon, such as while the network is waited for, readied while a ReadyKeys lasts: each of the
// next Seals with a pass phrase takes one of the keys readied for it, with its salt, and an Unseal the one readied
// for its salt (the first SealSaltSize bytes of the sealed data). A key is derived meanwhile on a thread of its own
// only where another processor can do it: on one processor alone that thread would only take its time from the work
// it waits beside, so nothing is readied and each Seal or Unseal derives its own key as it comes. Each key is taken
// once; what is not taken is wiped as the ReadyKeys ends. Only a few are kept waiting; a call beyond them readies
// nothing. One ReadyKeys at a time.
inline constexpr int SealSaltSize = 16;
class ReadyKeys {
public:
    ReadyKeys() = default;
    ~ReadyKeys();
    ReadyKeys(const ReadyKeys&) = delete;
    ReadyKeys& operator=(const ReadyKeys&) = delete;

    // Until that many keys wait for the pass phrase's Seals.
    void ForSeals(QByteArrayView passPhrase, int count) const;
    void ForUnseal(QByteArrayView passPhrase, QByteArrayView salt) const;
    // The keys readied and not yet taken.
    static int Waiting();
};

// RSA-OAEP under a DER-encoded subject public key info.
std::optional<QByteArray> EncryptWithPublicKey(QByteArrayView plain, QByteArrayView publicKey);

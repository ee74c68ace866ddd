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

// RSA-OAEP under a DER-encoded subject public key info.
std::optional<QByteArray> EncryptWithPublicKey(QByteArrayView plain, QByteArrayView publicKey);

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

// A key that is wanted soon, such as while the network is waited for, is derived meanwhile on a thread of its own:
// each of the next Seals with that pass phrase takes one of the keys readied for it, with its salt, and an Unseal the
// one readied for its salt (the first SealSaltSize bytes of the sealed data). Each key is taken once, and what is not
// taken is wiped by ForgetReadyKeys. Only a few are kept waiting; a call beyond them readies nothing.
inline constexpr int SealSaltSize = 16;
// Until that many keys are ready for the pass phrase's Seals.
void ReadySealKeys(QByteArrayView passPhrase, int count);
void ReadyUnsealKey(QByteArrayView salt, QByteArrayView passPhrase);
void ForgetReadyKeys();

// RSA-OAEP under a DER-encoded subject public key info.
std::optional<QByteArray> EncryptWithPublicKey(QByteArrayView plain, QByteArrayView publicKey);

#include "kvl/platform/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <limits>
#include <memory>

namespace {

constexpr int SaltSize = 16;
constexpr int TagSize = SealOverhead - SaltSize;

// Stored files depend on these.
constexpr std::uint64_t ScryptCost = 1 << 15;
constexpr std::uint64_t ScryptBlockSize = 8;
constexpr std::uint64_t ScryptMemoryLimit = 64 << 20;

template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

const uchar* Bytes(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

uchar* Writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

class Cipher {
public:
    bool Start(QByteArrayView passPhrase, const uchar* salt, bool encrypt)
    {
        constexpr int KeySize = 32;
        constexpr int NonceSize = 12;
        uchar secret[KeySize + NonceSize];
        const bool started = context &&
                             EVP_PBE_scrypt(passPhrase.data(), passPhrase.size(), salt, SaltSize, ScryptCost,
                                            ScryptBlockSize, 1, ScryptMemoryLimit, secret, sizeof secret) == 1 &&
                             EVP_CipherInit(context.get(), EVP_aes_256_gcm(), secret, secret + KeySize, encrypt) == 1;
        OPENSSL_cleanse(secret, sizeof secret);
        return started;
    }

    bool Run(QByteArrayView input, uchar* output)
    {
        int size = 0;
        return input.size() <= std::numeric_limits<int>::max() &&
               EVP_CipherUpdate(context.get(), output, &size, Bytes(input), input.size()) == 1 &&
               EVP_CipherFinal_ex(context.get(), output + size, &size) == 1;
    }

    bool GetTag(uchar* tag) { return EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1; }
    bool ExpectTag(QByteArray tag)
    {
        return EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1;
    }

private:
    Owned<EVP_CIPHER_CTX> context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

} // namespace

CryptoResult Seal(QByteArrayView plain, QByteArrayView passPhrase)
{
    QByteArray sealed(plain.size() + SealOverhead, 0);
    uchar* salt = Writable(sealed);
    Cipher cipher;
    if (RAND_bytes(salt, SaltSize) != 1 || !cipher.Start(passPhrase, salt, true))
        return {.failure = CryptoFailure::NoKey};
    if (!cipher.Run(plain, salt + SaltSize) || !cipher.GetTag(salt + SaltSize + plain.size()))
        return {.failure = CryptoFailure::Refused};
    return {sealed};
}

CryptoResult Unseal(QByteArrayView sealed, QByteArrayView passPhrase)
{
    if (sealed.size() < SealOverhead)
        return {.failure = CryptoFailure::Refused};
    Cipher cipher;
    if (!cipher.Start(passPhrase, Bytes(sealed), false))
        return {.failure = CryptoFailure::NoKey};
    QByteArray plain(sealed.size() - SealOverhead, 0);
    if (!cipher.ExpectTag(sealed.last(TagSize).toByteArray()) ||
        !cipher.Run(sealed.sliced(SaltSize, plain.size()), Writable(plain)))
        return {.failure = CryptoFailure::Refused};
    return {plain};
}

std::optional<QByteArray> EncryptWithPublicKey(QByteArrayView plain, QByteArrayView publicKey)
{
    const uchar* encoded = Bytes(publicKey);
    const Owned<EVP_PKEY> key(d2i_PUBKEY(nullptr, &encoded, publicKey.size()), EVP_PKEY_free);
    if (!key)
        return std::nullopt;
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    std::size_t size = EVP_PKEY_get_size(key.get());
    QByteArray encrypted(size, 0);
    if (!context || EVP_PKEY_encrypt_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        EVP_PKEY_encrypt(context.get(), Writable(encrypted), &size, Bytes(plain), plain.size()) != 1)
        return std::nullopt;
    return encrypted.left(size);
}

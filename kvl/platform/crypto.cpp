#include "kvl/platform/crypto.h"

#include "kvl/platform/late_library.h"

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

// libcrypto is opened at the first backup or restore that needs it, not with the program: it binds all its
// functions when it is loaded, which took a noticeable part of every start.
struct CryptoLibrary : LateLibrary {
    decltype(&EVP_CIPHER_CTX_new) CIPHER_CTX_new = nullptr;
    decltype(&EVP_CIPHER_CTX_free) CIPHER_CTX_free = nullptr;
    decltype(&EVP_CIPHER_CTX_ctrl) CIPHER_CTX_ctrl = nullptr;
    decltype(&EVP_CipherInit) CipherInit = nullptr;
    decltype(&EVP_CipherUpdate) CipherUpdate = nullptr;
    decltype(&EVP_CipherFinal_ex) CipherFinal_ex = nullptr;
    decltype(&EVP_PBE_scrypt) PBE_scrypt = nullptr;
    decltype(&EVP_aes_256_gcm) aes_256_gcm = nullptr;
    decltype(&EVP_PKEY_free) PKEY_free = nullptr;
    decltype(&EVP_PKEY_CTX_new) PKEY_CTX_new = nullptr;
    decltype(&EVP_PKEY_CTX_free) PKEY_CTX_free = nullptr;
    decltype(&EVP_PKEY_get_size) PKEY_get_size = nullptr;
    decltype(&EVP_PKEY_encrypt_init) PKEY_encrypt_init = nullptr;
    decltype(&EVP_PKEY_CTX_set_rsa_padding) PKEY_CTX_set_rsa_padding = nullptr;
    decltype(&EVP_PKEY_encrypt) PKEY_encrypt = nullptr;
    decltype(&OPENSSL_cleanse) cleanse = nullptr;
    decltype(&RAND_bytes) rand_bytes = nullptr;
    decltype(&d2i_PUBKEY) read_public_key = nullptr;

    CryptoLibrary() : LateLibrary(CRYPTO_SONAME)
    {
        Find(CIPHER_CTX_new, "EVP_CIPHER_CTX_new");
        Find(CIPHER_CTX_free, "EVP_CIPHER_CTX_free");
        Find(CIPHER_CTX_ctrl, "EVP_CIPHER_CTX_ctrl");
        Find(CipherInit, "EVP_CipherInit");
        Find(CipherUpdate, "EVP_CipherUpdate");
        Find(CipherFinal_ex, "EVP_CipherFinal_ex");
        Find(PBE_scrypt, "EVP_PBE_scrypt");
        Find(aes_256_gcm, "EVP_aes_256_gcm");
        Find(PKEY_free, "EVP_PKEY_free");
        Find(PKEY_CTX_new, "EVP_PKEY_CTX_new");
        Find(PKEY_CTX_free, "EVP_PKEY_CTX_free");
        Find(PKEY_get_size, "EVP_PKEY_get_size");
        Find(PKEY_encrypt_init, "EVP_PKEY_encrypt_init");
        Find(PKEY_CTX_set_rsa_padding, "EVP_PKEY_CTX_set_rsa_padding");
        Find(PKEY_encrypt, "EVP_PKEY_encrypt");
        Find(cleanse, "OPENSSL_cleanse");
        Find(rand_bytes, "RAND_bytes");
        Find(read_public_key, "d2i_PUBKEY");
    }
};

// Opened once, by the first thread that needs it; null when it cannot be had.
const CryptoLibrary* Crypto()
{
    static const CryptoLibrary library;
    return library ? &library : nullptr;
}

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
        if (!context)
            return false;
        const bool started =
            crypto->PBE_scrypt(passPhrase.data(), passPhrase.size(), salt, SaltSize, ScryptCost, ScryptBlockSize, 1,
                               ScryptMemoryLimit, secret, sizeof secret) == 1 &&
            crypto->CipherInit(context.get(), crypto->aes_256_gcm(), secret, secret + KeySize, encrypt) == 1;
        crypto->cleanse(secret, sizeof secret);
        return started;
    }

    bool Run(QByteArrayView input, uchar* output)
    {
        int size = 0;
        return input.size() <= std::numeric_limits<int>::max() &&
               crypto->CipherUpdate(context.get(), output, &size, Bytes(input), input.size()) == 1 &&
               crypto->CipherFinal_ex(context.get(), output + size, &size) == 1;
    }

    bool GetTag(uchar* tag) { return crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag) == 1; }
    bool ExpectTag(QByteArray tag)
    {
        return crypto->CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) == 1;
    }

private:
    const CryptoLibrary* crypto = Crypto();
    Owned<EVP_CIPHER_CTX> context{crypto ? crypto->CIPHER_CTX_new() : nullptr,
                                  crypto ? crypto->CIPHER_CTX_free : [](EVP_CIPHER_CTX*) {}};
};

} // namespace

CryptoResult Seal(QByteArrayView plain, QByteArrayView passPhrase)
{
    QByteArray sealed(plain.size() + SealOverhead, 0);
    uchar* salt = Writable(sealed);
    Cipher cipher;
    if (!Crypto() || Crypto()->rand_bytes(salt, SaltSize) != 1 || !cipher.Start(passPhrase, salt, true))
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
    const CryptoLibrary* crypto = Crypto();
    if (!crypto)
        return std::nullopt;
    const uchar* encoded = Bytes(publicKey);
    const Owned<EVP_PKEY> key(crypto->read_public_key(nullptr, &encoded, publicKey.size()), crypto->PKEY_free);
    if (!key)
        return std::nullopt;
    const Owned<EVP_PKEY_CTX> context(crypto->PKEY_CTX_new(key.get(), nullptr), crypto->PKEY_CTX_free);
    std::size_t size = crypto->PKEY_get_size(key.get());
    QByteArray encrypted(size, 0);
    if (!context || crypto->PKEY_encrypt_init(context.get()) != 1 ||
        crypto->PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        crypto->PKEY_encrypt(context.get(), Writable(encrypted), &size, Bytes(plain), plain.size()) != 1)
        return std::nullopt;
    return encrypted.left(size);
}

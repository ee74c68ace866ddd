/*
 * Seals bytes under a pass phrase with AES-256-GCM, opens them again, and encrypts short data with
 * an RSA public key, all through a libcrypto that is loaded on demand. Seal and Unseal first ask
 * the shared list readyKeys for a key derived ahead of time, and derive one themselves when it has
 * none to give. ReadyKeys fills that list with derivations running beside the caller, and empties
 * it when it ends. Failures, a missing library among them, come back as a CryptoFailure or an
 * empty optional.
 */
#include "kvl/platform/crypto.h"

#include "kvl/platform/late_library.h"
#include "kvl/platform/worker.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QCryptographicHash>

#include <sched.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int SaltSize = SealSaltSize;
constexpr int TagSize = SealOverhead - SaltSize;
constexpr int KeySize = 32;
constexpr int NonceSize = 12;
// Keys waiting to be taken: the exit's two archives, or a download's, with room for a second pass phrase.
constexpr std::size_t MostReadyKeys = 8;

// Stored files depend on these.
constexpr std::uint64_t ScryptCost = 1 << 15;
constexpr std::uint64_t ScryptBlockSize = 8;
// Scrypt needs about 128 * cost * block size bytes, here 128 * 32768 * 8 = 32 MiB, and refuses to
// run above this limit of 64 MiB. Raising the cost or the block size may need a higher limit too.
constexpr std::uint64_t ScryptMemoryLimit = 64 << 20;

// libcrypto is opened at the first backup or restore that needs it, not with the program: it binds all its
// functions when it is loaded, which took a noticeable part of every start.
struct CryptoLibrary : LateLibrary {
    LATE_FUNCTION(CIPHER_CTX_new, EVP_CIPHER_CTX_new);
    LATE_FUNCTION(CIPHER_CTX_free, EVP_CIPHER_CTX_free);
    LATE_FUNCTION(CIPHER_CTX_ctrl, EVP_CIPHER_CTX_ctrl);
    LATE_FUNCTION(CipherInit, EVP_CipherInit);
    LATE_FUNCTION(CipherUpdate, EVP_CipherUpdate);
    LATE_FUNCTION(CipherFinal_ex, EVP_CipherFinal_ex);
    LATE_FUNCTION(PBE_scrypt, EVP_PBE_scrypt);
    LATE_FUNCTION(aes_256_gcm, EVP_aes_256_gcm);
    LATE_FUNCTION(PKEY_free, EVP_PKEY_free);
    LATE_FUNCTION(PKEY_CTX_new, EVP_PKEY_CTX_new);
    LATE_FUNCTION(PKEY_CTX_free, EVP_PKEY_CTX_free);
    LATE_FUNCTION(PKEY_get_size, EVP_PKEY_get_size);
    LATE_FUNCTION(PKEY_encrypt_init, EVP_PKEY_encrypt_init);
    LATE_FUNCTION(PKEY_CTX_set_rsa_padding, EVP_PKEY_CTX_set_rsa_padding);
    LATE_FUNCTION(PKEY_encrypt, EVP_PKEY_encrypt);
    LATE_FUNCTION(cleanse, OPENSSL_cleanse);
    LATE_FUNCTION(rand_bytes, RAND_bytes);
    LATE_FUNCTION(read_public_key, d2i_PUBKEY);

    CryptoLibrary() : LateLibrary(CRYPTO_SONAME) {}
};

// Opened once, by the first thread that needs it; null when it cannot be had.
const CryptoLibrary* Crypto()
{
    static const CryptoLibrary library;
    return library ? &library : nullptr;
}

// The deleter is a function pointer kept in the object, because the library's free functions are
// known only once it is loaded.
template <class Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

const uchar* Bytes(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

// data() on a QByteArray that is not const detaches it first, so writing here leaves other copies
// of the same bytes unchanged. The pointer holds until the array is resized or detached again.
uchar* Writable(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

// The key and the nonce that scrypt makes of a pass phrase and a salt, wiped when it goes.
struct Secret {
    // The key is the first 32 bytes and the nonce the 12 behind it, the order in which
    // Cipher::Start reads them.
    uchar bytes[KeySize + NonceSize];

    Secret() = default;
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret()
    {
        // A plain memset of an object about to go may be dropped by the compiler; cleanse is not.
        if (const CryptoLibrary* crypto = Crypto())
            crypto->cleanse(bytes, sizeof bytes);
    }
};
using SharedSecret = std::shared_ptr<const Secret>;

// Null when the library is missing, the salt has another size or scrypt fails. The same pass
// phrase and salt give the same key and nonce, which is what lets Unseal find them again.
SharedSecret Derive(QByteArrayView passPhrase, QByteArrayView salt)
{
    const CryptoLibrary* crypto = Crypto();
    auto secret = std::make_shared<Secret>();
    if (!crypto || salt.size() != SaltSize ||
        crypto->PBE_scrypt(passPhrase.data(), passPhrase.size(), Bytes(salt), SaltSize, ScryptCost, ScryptBlockSize, 1,
                           ScryptMemoryLimit, secret->bytes, sizeof secret->bytes) != 1)
        return nullptr;
    return secret;
}

// A key being derived for a Seal (with the salt drawn for it) or for an Unseal of data with that salt. The pass phrase
// is known by its digest.
struct ReadyKey {
    bool forSeal = false;
    QByteArray salt;
    QByteArray phrase;
    Worker<SharedSecret> secret;
};

QByteArray PhraseDigest(QByteArrayView passPhrase)
{
    return QCryptographicHash::hash(passPhrase, QCryptographicHash::Sha256);
}

// Whether this process may run on more than one processor, as its affinity says (taskset, a container's share).
bool OtherProcessor()
{
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) == 0)
        return CPU_COUNT(&processors) > 1;
    // Asked when the affinity cannot be read, as on a machine with more processors than cpu_set_t
    // holds. It may give 0 for unknown, which counts as a single processor.
    return std::thread::hardware_concurrency() > 1;
}

std::mutex readyLock;
std::vector<ReadyKey> readyKeys; // guarded by readyLock

// Takes readyLock itself, and a std::mutex cannot be locked twice by one thread, so callers must
// have let go of it.
void Ready(bool forSeal, QByteArray salt, QByteArrayView passPhrase)
{
    const std::scoped_lock lock(readyLock);
    if (readyKeys.size() >= MostReadyKeys)
        return;
    // The thread may outlive the bytes that the view points to, so it gets an array of its own.
    const QByteArray phrase = passPhrase.toByteArray();
    readyKeys.push_back(
        {forSeal, salt, PhraseDigest(phrase), StartWork([phrase, salt] { return Derive(phrase, salt); })});
}

// The key readied for a Seal with this pass phrase, with its salt, or for the Unseal of data with this salt.
SharedSecret TakeReady(bool forSeal, QByteArrayView passPhrase, uchar* salt)
{
    // Moved out under the lock but asked for its result after it, so that other threads can reach
    // readyKeys meanwhile.
    Worker<SharedSecret> secret;
    {
        const QByteArray phrase = PhraseDigest(passPhrase);
        const QByteArrayView wanted(salt, SaltSize);
        const std::scoped_lock lock(readyLock);
        // For a Seal the salt passed in does not count: the oldest key for the pass phrase is
        // taken, and its salt overwrites the caller's.
        const auto found = std::ranges::find_if(readyKeys, [&](const ReadyKey& key) {
            return key.forSeal == forSeal && key.phrase == phrase && (forSeal || key.salt == wanted);
        });
        if (found == readyKeys.end())
            return nullptr;
        std::copy(found->salt.begin(), found->salt.end(), salt);
        secret = std::move(found->secret);
        // Taking a key removes it. Two Seals with one key would share a nonce as well, which
        // breaks GCM.
        readyKeys.erase(found);
    }
    return secret.Get();
}

// Handles one message. Start must succeed before anything else is called, since the other methods
// use the library and the context unchecked. When encrypting, GetTag follows Run; when decrypting,
// ExpectTag comes before it.
class Cipher {
public:
    bool Start(const Secret* secret, bool encrypt)
    {
        return context && secret &&
               crypto->CipherInit(context.get(), crypto->aes_256_gcm(), secret->bytes, secret->bytes + KeySize,
                                  encrypt) == 1;
    }

    // The library takes lengths as int, so input above 2147483647 bytes is refused. The output
    // needs as much room as the input. When decrypting, CipherFinal_ex is what checks the tag.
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
    // Must stay declared before context, whose initializer uses it.
    const CryptoLibrary* crypto = Crypto();
    Owned<EVP_CIPHER_CTX> context{crypto ? crypto->CIPHER_CTX_new() : nullptr,
                                  crypto ? crypto->CIPHER_CTX_free : [](EVP_CIPHER_CTX*) {}};
};

} // namespace

CryptoResult Seal(QByteArrayView plain, QByteArrayView passPhrase)
{
    // 100 plain bytes give 132: the salt at 0 to 15, the cipher text at 16 to 115 and the tag at
    // 116 to 131.
    QByteArray sealed(plain.size() + SealOverhead, 0);
    uchar* salt = Writable(sealed);
    SharedSecret secret = TakeReady(true, passPhrase, salt);
    if (!secret && Crypto() && Crypto()->rand_bytes(salt, SaltSize) == 1)
        secret = Derive(passPhrase, QByteArrayView(salt, SaltSize));
    Cipher cipher;
    if (!cipher.Start(secret.get(), true))
        return {.failure = CryptoFailure::NoKey};
    if (!cipher.Run(plain, salt + SaltSize) || !cipher.GetTag(salt + SaltSize + plain.size()))
        return {.failure = CryptoFailure::Refused};
    return {sealed};
}

CryptoResult Unseal(QByteArrayView sealed, QByteArrayView passPhrase)
{
    // Exactly 32 bytes pass: a salt and a tag around an empty text.
    if (sealed.size() < SealOverhead)
        return {.failure = CryptoFailure::Refused};
    QByteArray salt = sealed.first(SaltSize).toByteArray();
    SharedSecret secret = TakeReady(false, passPhrase, Writable(salt));
    if (!secret)
        secret = Derive(passPhrase, salt);
    Cipher cipher;
    if (!cipher.Start(secret.get(), false))
        return {.failure = CryptoFailure::NoKey};
    QByteArray plain(sealed.size() - SealOverhead, 0);
    // The bytes are decrypted before the tag is checked, so on failure plain is dropped and none
    // of it reaches the caller.
    if (!cipher.ExpectTag(sealed.last(TagSize).toByteArray()) ||
        !cipher.Run(sealed.sliced(SaltSize, plain.size()), Writable(plain)))
        return {.failure = CryptoFailure::Refused};
    return {plain};
}

ReadyKeys::~ReadyKeys()
{
    std::vector<ReadyKey> forgotten;
    {
        const std::scoped_lock lock(readyLock);
        // Moved to a local declared outside the lock's block, so the keys are destroyed after the
        // lock is released.
        forgotten = std::move(readyKeys);
        readyKeys.clear();
    }
    // Each key is wiped as the last of its holders goes, once its thread has ended.
}

void ReadyKeys::ForSeals(QByteArrayView passPhrase, int count) const
{
    if (!OtherProcessor())
        return;
    {
        const QByteArray phrase = PhraseDigest(passPhrase);
        const std::scoped_lock lock(readyLock);
        // With a count of 2 and one such key waiting, one more is readied; with more waiting than
        // asked for, count turns negative and the loop does not run.
        count -= int(
            std::ranges::count_if(readyKeys, [&](const ReadyKey& key) { return key.forSeal && key.phrase == phrase; }));
    }
    QByteArray salt(SaltSize, 0);
    for (; count > 0; --count)
        if (Crypto() && Crypto()->rand_bytes(Writable(salt), SaltSize) == 1)
            Ready(true, salt, passPhrase);
}

void ReadyKeys::ForUnseal(QByteArrayView passPhrase, QByteArrayView salt) const
{
    if (salt.size() != SaltSize || !OtherProcessor())
        return;
    {
        const QByteArray phrase = PhraseDigest(passPhrase);
        const std::scoped_lock lock(readyLock);
        if (std::ranges::any_of(readyKeys, [&](const ReadyKey& key) {
                return !key.forSeal && key.phrase == phrase && key.salt == salt;
            }))
            return;
    }
    Ready(false, salt.toByteArray(), passPhrase);
}

// Counts keys whose derivation is still running too.
int ReadyKeys::Waiting()
{
    const std::scoped_lock lock(readyLock);
    return int(readyKeys.size());
}

std::optional<QByteArray> EncryptWithPublicKey(QByteArrayView plain, QByteArrayView publicKey)
{
    const CryptoLibrary* crypto = Crypto();
    if (!crypto)
        return std::nullopt;
    // d2i_PUBKEY moves the pointer that it is given past what it read, hence a local one.
    const uchar* encoded = Bytes(publicKey);
    const Owned<EVP_PKEY> key(crypto->read_public_key(nullptr, &encoded, publicKey.size()), crypto->PKEY_free);
    if (!key)
        return std::nullopt;
    const Owned<EVP_PKEY_CTX> context(crypto->PKEY_CTX_new(key.get(), nullptr), crypto->PKEY_CTX_free);
    // The most that the key can produce; PKEY_encrypt then sets size to what it wrote. Plain text
    // too long for the key and its padding makes it fail, which gives nullopt.
    std::size_t size = crypto->PKEY_get_size(key.get());
    QByteArray encrypted(size, 0);
    if (!context || crypto->PKEY_encrypt_init(context.get()) != 1 ||
        crypto->PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) != 1 ||
        crypto->PKEY_encrypt(context.get(), Writable(encrypted), &size, Bytes(plain), plain.size()) != 1)
        return std::nullopt;
    return encrypted.left(size);
}

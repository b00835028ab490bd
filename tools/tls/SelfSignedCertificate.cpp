/*
 * Makes a throwaway TLS identity for localhost and turns it back into OpenSSL objects. Generation
 * builds a key and a certificate signed by that same key, then keeps both only as PEM text, so the
 * result is a plain copyable value with no OpenSSL handles. CertificateObjects parses that text
 * again and owns what it gets until destruction.
 */
#include "tls/SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace velorim::tls {

namespace {

std::string ToPem(BIO* bio) {
  char* data = nullptr;
  // The pointer aims into the BIO's own buffer, so the text must be copied out before the caller
  // frees the BIO.
  long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<size_t>(n));
}

void AddExt(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("certificate extension");
  // X509_add_ext stores a duplicate, at the end for -1, so ext is still ours to free.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Generate() { return Generate(1); }

SelfSignedCertificate SelfSignedCertificate::Generate(int validDays) {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  if (!key || !cert) {
    EVP_PKEY_free(key);
    X509_free(cert);
    throw std::runtime_error("certificate generation");
  }
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), static_cast<long>(validDays) * 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  AddExt(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExt(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExt(cert, NID_ext_key_usage, "serverAuth");
  AddExt(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  // Signing comes last because the signature covers every field and extension set above.
  X509_sign(cert, key, EVP_sha256());
  SelfSignedCertificate out;
  BIO* b1 = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b1, cert);
  out.certificatePem = ToPem(b1);
  BIO_free(b1);
  BIO* b2 = BIO_new(BIO_s_mem());
  // With no cipher given, the key is written unencrypted and reads back without a passphrase.
  PEM_write_bio_PrivateKey(b2, key, nullptr, nullptr, 0, nullptr, nullptr);
  out.privateKeyPem = ToPem(b2);
  BIO_free(b2);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

CertificateObjects::CertificateObjects(const SelfSignedCertificate& identity) {
  BIO* cb = BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size()));
  BIO* kb = BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size()));
  cert_ = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
  key_ = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
  BIO_free(cb);
  BIO_free(kb);
  // A throwing constructor never reaches the destructor, so whichever half did parse is freed
  // here; both free calls accept null.
  if (!cert_ || !key_) {
    X509_free(cert_);
    EVP_PKEY_free(key_);
    throw std::runtime_error("certificate reading");
  }
}

CertificateObjects::~CertificateObjects() {
  X509_free(cert_);
  EVP_PKEY_free(key_);
}

}  // namespace velorim::tls

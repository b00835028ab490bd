#pragma once
// Self-signed TLS identities for the loopback servers (the tests' scripted server and the
// attribution endpoint stand-in): made fresh in memory, never written anywhere by this library.
#include <openssl/types.h>

#include <string>

namespace velorim::tls {

struct SelfSignedCertificate {
  std::string certificatePem;
  std::string privateKeyPem;
  /// A new EC P-256 certificate for CN=localhost, SAN IP:127.0.0.1 and DNS:localhost, its own
  /// certificate authority, valid from an hour ago for one day (or `validDays`). Throws
  /// std::runtime_error when OpenSSL cannot make it.
  static SelfSignedCertificate Generate();
  static SelfSignedCertificate Generate(int validDays);
};

/// A certificate and its key read back as OpenSSL objects, for a server that takes them; both
/// are freed with this object (a server keeps its own references).
class CertificateObjects {
 public:
  explicit CertificateObjects(const SelfSignedCertificate& identity);
  ~CertificateObjects();
  CertificateObjects(const CertificateObjects&) = delete;
  CertificateObjects& operator=(const CertificateObjects&) = delete;
  X509* certificate() const { return cert_; }
  EVP_PKEY* key() const { return key_; }

 private:
  X509* cert_ = nullptr;
  EVP_PKEY* key_ = nullptr;
};

}  // namespace velorim::tls

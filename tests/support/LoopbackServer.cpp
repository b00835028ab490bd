#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

namespace velorim::test {

namespace {

std::string ToPem(BIO* bio) {
  char* data = nullptr;
  long n = BIO_get_mem_data(bio, &data);
  return std::string(data, static_cast<size_t>(n));
}

void AddExt(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext) throw std::runtime_error("certificate extension");
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

}  // namespace

SelfSignedCertificate SelfSignedCertificate::Generate() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("certificate generation");
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  AddExt(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExt(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExt(cert, NID_ext_key_usage, "serverAuth");
  AddExt(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  X509_sign(cert, key, EVP_sha256());
  SelfSignedCertificate out;
  BIO* b1 = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b1, cert);
  out.certificatePem = ToPem(b1);
  BIO_free(b1);
  BIO* b2 = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(b2, key, nullptr, nullptr, 0, nullptr, nullptr);
  out.privateKeyPem = ToPem(b2);
  BIO_free(b2);
  X509_free(cert);
  EVP_PKEY_free(key);
  return out;
}

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
  if (tls_) {
    cert_ = SelfSignedCertificate::Generate();
    BIO* cb = BIO_new_mem_buf(cert_.certificatePem.data(), static_cast<int>(cert_.certificatePem.size()));
    BIO* kb = BIO_new_mem_buf(cert_.privateKeyPem.data(), static_cast<int>(cert_.privateKeyPem.size()));
    X509* cert = PEM_read_bio_X509(cb, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(kb, nullptr, nullptr, nullptr);
    server_ = std::make_unique<httplib::SSLServer>(cert, key);
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(cb);
    BIO_free(kb);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  auto bind = [this](const char* method) {
    return [this, m = std::string(method)](const httplib::Request& req, httplib::Response& res) {
      Handle(m, &req, &res);
    };
  };
  server_->Get(".*", bind("GET"));
  server_->Post(".*", bind("POST"));
  server_->Put(".*", bind("PUT"));
  server_->Delete(".*", bind("DELETE"));
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("loopback server cannot bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop() that comes before the listening loop has begun is lost and the loop never ends, so
  // the server is handed out only once it listens.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Script(const std::string& method, const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  script_[{method, path}] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<LoopbackServer::Seen> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return seen_;
}

void LoopbackServer::Handle(const std::string& method, const void* reqPtr, void* resPtr) {
  const auto& req = *static_cast<const httplib::Request*>(reqPtr);
  auto& res = *static_cast<httplib::Response*>(resPtr);
  Reply reply;
  bool found = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Seen s{req.method, req.path, req.body, {}};
    for (const auto& [k, v] : req.headers) {
      std::string lk = k;
      for (auto& c : lk) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      s.headers[lk] = v;
    }
    seen_.push_back(std::move(s));
    auto it = script_.find({method, req.path});
    if (it != script_.end()) {
      reply = it->second;
      found = true;
    }
  }
  if (!found) {
    res.status = 404;
    res.set_content("not scripted", "text/plain");
    return;
  }
  if (reply.delayMs > 0) {
    std::unique_lock<std::mutex> lock(mutex_);
    stopCv_.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopping_; });
  }
  res.status = reply.status;
  for (const auto& [k, v] : reply.headers) res.set_header(k, v);
  if (reply.drop) {
    res.set_content_provider(
        reply.body.size() + 1024, reply.contentType,
        [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.set_content(reply.body, reply.contentType);
}

}  // namespace velorim::test

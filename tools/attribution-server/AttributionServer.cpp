#include "AttributionServer.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <regex>
#include <stdexcept>

namespace velorim::tools {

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

/// A fresh self-signed certificate for localhost and 127.0.0.1, with its key, both in memory.
std::pair<X509*, EVP_PKEY*> MakeCertificate() {
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* cert = X509_new();
  if (!key || !cert) throw std::runtime_error("certificate generation");
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  AddExt(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExt(cert, NID_key_usage, "critical,digitalSignature,keyCertSign");
  AddExt(cert, NID_ext_key_usage, "serverAuth");
  AddExt(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  X509_sign(cert, key, EVP_sha256());
  return {cert, key};
}

}  // namespace

AttributionServer::AttributionServer() {
  auto [cert, key] = MakeCertificate();
  BIO* b = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(b, cert);
  certificatePem_ = ToPem(b);
  BIO_free(b);
  server_ = std::make_unique<httplib::SSLServer>(cert, key);
  X509_free(cert);
  EVP_PKEY_free(key);
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(&req, &res); });
}

AttributionServer::~AttributionServer() { Stop(); }

bool AttributionServer::SetReplies(const std::string& jsonText, std::string* error) {
  nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = "the reply table is not a JSON object";
    return false;
  }
  std::lock_guard lock(mutex_);
  replies_ = std::move(j);
  return true;
}

bool AttributionServer::Start(int port) {
  port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  return server_->is_running();
}

void AttributionServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string AttributionServer::Url() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::vector<AttributionServer::Request> AttributionServer::requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

AttributionServer::Answer AttributionServer::AnswerFor(const std::string& id) const {
  Answer a;
  const nlohmann::json* row = nullptr;
  if (auto it = replies_.find(id); it != replies_.end())
    row = &*it;
  else if (auto any = replies_.find("*"); any != replies_.end())
    row = &*any;
  if (!row || !row->is_object()) {
    a.status = 404;
    a.body = R"({"campaign_name":"","error":"unknown id"})";
    return a;
  }
  if (auto s = row->find("status"); s != row->end() && s->is_number_integer()) a.status = s->get<int>();
  if (auto d = row->find("delayMs"); d != row->end() && d->is_number_integer()) a.delayMs = d->get<int>();
  if (auto d = row->find("drop"); d != row->end() && d->is_boolean()) a.drop = d->get<bool>();
  if (auto b = row->find("body"); b != row->end() && b->is_string()) {
    a.body = b->get<std::string>();
  } else {
    nlohmann::json reply = nlohmann::json::object();
    for (const char* key : {"campaign_name", "error"})
      if (auto v = row->find(key); v != row->end()) reply[key] = *v;
    a.body = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return a;
}

void AttributionServer::Handle(const void* reqPtr, void* resPtr) {
  const auto& req = *static_cast<const httplib::Request*>(reqPtr);
  auto& res = *static_cast<httplib::Response*>(resPtr);
  static const std::regex kPath("^/api/appflyerdata/(.*)/campaign/([^/]*)/android$");
  std::smatch m;
  Answer a;
  {
    std::lock_guard lock(mutex_);
    seen_.push_back({req.path, req.get_header_value("Content-Type")});
    if (!std::regex_match(req.path, m, kPath)) {
      res.status = 404;
      res.set_content("no such path", "text/plain");
      return;
    }
    a = AnswerFor(m[1].str());
  }
  if (a.delayMs > 0) {
    std::unique_lock lock(mutex_);
    stopCv_.wait_for(lock, std::chrono::milliseconds(a.delayMs), [this] { return stopping_; });
  }
  res.status = a.status;
  if (a.drop) {
    res.set_content_provider(a.body.size() + 1024, "application/json",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  res.set_content(a.body, "application/json");
}

}  // namespace velorim::tools

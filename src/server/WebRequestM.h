#pragma once
// WebRequestM: one request for ZemboServerApi's queue. The caller sets the JSON body, the two
// callbacks and the target server; the client sets jsonResponse (the reply body on success, the
// transport's error text on failure) and responseCode (the HTTP status, 0 without a reply) before
// it runs a callback. An unset callback is skipped.
//
// bearerToken, when not empty, travels as the "Authorization: Bearer" header of the exchange; it
// is never written into the body or the log.
#include <functional>
#include <memory>
#include <string>

class WebRequestM {
 public:
  std::string jsonRequest;
  std::string jsonResponse;
  std::function<void()> callbackSuccess;
  std::function<void()> callbackError;
  /// Carried along; nothing reads it.
  bool showLoading = true;
  /// True: the leaderboard server; false: the game server.
  bool isUseLeaderBoardServer = false;
  std::string bearerToken;
  /// When not empty, travels as the "Idempotency-Key" header: a request sent again under the same
  /// key is one request to the server.
  std::string idempotencyKey;
  long responseCode = 0;
};

using WebRequestMPtr = std::shared_ptr<WebRequestM>;

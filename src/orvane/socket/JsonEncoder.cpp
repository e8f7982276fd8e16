/*
 * Joins the socket's messages to the host's JSON writer and parser, wrapping outgoing values in
 * one list.
 */
#include "orvane/socket/JsonEncoder.h"

#include "host/storage/Json.h"

namespace Orvane {

std::string JsonEncoder::Encode(const std::vector<host::Value>& list) {
    return host::WriteJson(host::Value::List(list));
}

host::Value JsonEncoder::Decode(std::string_view json) {
    return host::ParseJson(json);
}

}  // namespace Orvane

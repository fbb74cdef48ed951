#pragma once

// The one TCP connection for chat and pushes.
namespace longConnect {

void Start();
void closeSocket();

}  // namespace longConnect

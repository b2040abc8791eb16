#pragma once
// Whether the machine has a network at all: an interface that is up and running with an
// address, other than loopback. Says nothing about whether any server answers.
namespace platform {

bool hasNetworkConnection();

}  // namespace platform

// The engine's records are packed: their fields are read by value before a
// comparison binds them to a reference.
#pragma once

template <typename T>
T ByValue(T value) {
  return value;
}

#pragma once
// Port probe on QTcpServer: listens on every local address of the port and
// closes again at once.
#include "clsIPortProbe.h"

class clsQtPortProbe : public clsIPortProbe {
 public:
  Result TryListen(int port) override;
};

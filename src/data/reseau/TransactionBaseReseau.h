#pragma once
// The transactions of a base are declared with the transaction machinery of the in-memory
// tables; this header stays for the client-server layer's includes.

#include "data/stockagexi/TransactionBase.h"

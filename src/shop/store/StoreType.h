#pragma once

// A page of the shop, and what is sold on it.
enum class StoreType { None, Diamond, Talent, FreeTicket, Unlock };

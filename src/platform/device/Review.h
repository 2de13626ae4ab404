#pragma once

#include <functional>
#include <string_view>

// The app store's "rate this game" sheet, in the store's two steps: ask for a ticket, then launch the sheet with it.
// The store alone decides whether anything is shown. A desktop has no store, so here both steps succeed, before they
// return, and show nothing.
namespace Review {

enum class Error { None, StoreNotFound, InvalidTicket };
std::string_view ErrorName(Error error);

struct Ticket {
    bool valid = false;
};

void RequestFlow(const std::function<void(Error, Ticket)>& done);
void LaunchFlow(Ticket ticket, const std::function<void(Error)>& done);

// Makes requests fail as they do on a phone without the store.
void SetStoreAvailable(bool available);

}  // namespace Review

/*
 * Plays the store's part with one flag: RequestFlow turns it into an error and a ticket, and
 * LaunchFlow judges by the ticket alone.
 */
#include "platform/device/Review.h"

namespace Review {
namespace {

bool storeAvailable = true;

}  // namespace

std::string_view ErrorName(Error error) {
    switch (error) {
        case Error::StoreNotFound: return "StoreNotFound";
        case Error::InvalidTicket: return "InvalidTicket";
        case Error::None: break;
    }
    return "None";
}

void RequestFlow(const std::function<void(Error, Ticket)>& done) {
    done(storeAvailable ? Error::None : Error::StoreNotFound, Ticket{storeAvailable});
}

void LaunchFlow(Ticket ticket, const std::function<void(Error)>& done) {
    // A valid ticket still launches after the store has become unavailable; a default one does
    // not.
    done(ticket.valid ? Error::None : Error::InvalidTicket);
}

void SetStoreAvailable(bool available) {
    storeAvailable = available;
}

}  // namespace Review

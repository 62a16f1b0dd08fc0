#pragma once

namespace game {

/// The base of a class that is no node and has one instance, made on first use and kept for the run.
/// `Self` hides `init` if it has anything to set up.
template <class Self>
class Service {
public:
    static Self* sharedManager() {
        static Self instance = create();
        return &instance;
    }

    static Self create() {
        Self service;
        service.init();
        return service;
    }

    void init() {}
};

}  // namespace game

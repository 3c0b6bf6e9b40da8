#pragma once
// The base of every event. Events are identified by their most-derived run-time type alone; senders
// build them on the stack and receivers never keep the pointer past their handler.
struct Event {
    virtual ~Event() = default;
};

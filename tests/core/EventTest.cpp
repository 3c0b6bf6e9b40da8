#include <gtest/gtest.h>

#include "TestComponents.h"
#include "core/EventManager.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"

namespace {

// A listener that is not a game object: never filtered by the pause.
struct PlainListener : Listener {
    void OnEvent(Event*) override { ++mReceived; }
    int mReceived = 0;
};

Pinger* MakePinger(const char* name, int layer = 5) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    object->mName = name;
    object->mLayer = layer;
    Pinger* pinger = GameObject::AddComponent<Pinger>(object);
    SubscribeHandler(object, pinger, &Pinger::OnPing);
    return pinger;
}

void Ping(int value = 0) {
    PingEvent event;
    event.mValue = value;
    EventManager::GetInstance()->Broadcast(&event);
}

class EventTest : public ::testing::Test {
protected:
    void TearDown() override {
        ObjectManager::GetInstance()->DestroyAll();
        EventManager::GetInstance()->mIsPaused = false;
    }
};

}  // namespace

TEST_F(EventTest, BroadcastWhilePausedReachesMenuLayerAndPlainListenersOnly) {
    Pinger* menu = MakePinger("menu", 9);
    Pinger* world = MakePinger("world", 5);
    PlainListener plain;
    EventManager* events = EventManager::GetInstance();
    events->Subscribe(&plain, typeid(PingEvent));

    events->mIsPaused = true;
    Ping();
    EXPECT_EQ(menu->mCount, 1);
    EXPECT_EQ(world->mCount, 0);
    EXPECT_EQ(plain.mReceived, 1);

    // SendTo ignores the pause.
    PingEvent direct;
    events->SendTo(world->pOwner, &direct);
    EXPECT_EQ(world->mCount, 1);

    events->mIsPaused = false;
    Ping();
    EXPECT_EQ(world->mCount, 2);
    events->Unsubscribe(&plain, typeid(PingEvent));
}

TEST_F(EventTest, PauseToggledByAHandlerChangesTheFilterForTheRestOfTheBroadcast) {
    Pinger* first = MakePinger("first", 5);
    Pinger* second = MakePinger("second", 5);
    first->mOnPing = [](Pinger*, PingEvent*) { EventManager::GetInstance()->mIsPaused = true; };
    Ping();
    EXPECT_EQ(first->mCount, 1);
    EXPECT_EQ(second->mCount, 0);
}

TEST_F(EventTest, SendToReachesOnlySubscribedTargets) {
    Pinger* pinger = MakePinger("a");
    PongEvent pong;
    EventManager::GetInstance()->SendTo(pinger->pOwner, &pong);  // not subscribed to PongEvent
    EXPECT_EQ(pinger->mPongs, 0);
    SubscribeHandler(pinger->pOwner, pinger, &Pinger::OnPong);
    EventManager::GetInstance()->SendTo(pinger->pOwner, &pong);
    EXPECT_EQ(pinger->mPongs, 1);
}

TEST_F(EventTest, DeadObjectsReceiveNothingInactiveOnesDo) {
    Pinger* dead = MakePinger("dead");
    Pinger* inactive = MakePinger("inactive");
    dead->pOwner->mIsAlive = false;
    inactive->pOwner->mIsActive = false;
    Ping();
    EXPECT_EQ(dead->mCount, 0);
    EXPECT_EQ(inactive->mCount, 1);
}

TEST_F(EventTest, SubscriptionsAreIdempotentAndHandlersRunInSubscriptionOrder) {
    Pinger* pinger = MakePinger("both");
    GameObject* object = pinger->pOwner;
    SubscribeHandler(object, pinger, &Pinger::OnPing);
    EventManager::GetInstance()->Subscribe(object, typeid(PingEvent));
    Ponger* ponger = GameObject::AddComponent<Ponger>(object);
    SubscribeHandler(object, ponger, &Ponger::OnPing);
    static std::vector<std::string> order;
    order.clear();
    pinger->mOnPing = [](Pinger*, PingEvent*) { order.push_back("pinger"); };
    ponger->mOnPing = [](Ponger*, PingEvent*) { order.push_back("ponger"); };

    Ping();
    EXPECT_EQ(EventManager::GetInstance()->ListenersOf(typeid(PingEvent)).size(), 1u);
    EXPECT_EQ(order, (std::vector<std::string>{"pinger", "ponger"}));
}

TEST_F(EventTest, BroadcastOfATypeNobodyWantsDoesNothing) {
    PongEvent pong;
    EventManager::GetInstance()->Broadcast(&pong);
    EXPECT_TRUE(EventManager::GetInstance()->ListenersOf(typeid(PongEvent)).empty());
}

// A handler that unsubscribes itself, or removes the other type's handler, during the dispatch: the
// removed handler is not called afterwards and nothing freed is run.
TEST_F(EventTest, HandlerRemovedDuringDispatchIsNotCalledAndNotFreedWhileRunning) {
    Pinger* pinger = MakePinger("self");
    Ponger* ponger = GameObject::AddComponent<Ponger>(pinger->pOwner);
    SubscribeHandler(pinger->pOwner, ponger, &Ponger::OnPing);

    // The pinger runs first and removes the ponger's handler: the ponger must not run.
    pinger->mOnPing = [](Pinger* self, PingEvent*) {
        UnsubscribeHandler<Ponger, PingEvent>(self->pOwner, nullptr);
    };
    Ping();
    EXPECT_EQ(pinger->mCount, 1);
    EXPECT_EQ(ponger->mCount, 0);

    // The pinger now removes itself from inside its own call, then reads its own state afterwards
    // (under ASan a freed handler would show here).
    pinger->mOnPing = [](Pinger* self, PingEvent*) {
        UnsubscribeHandler<Pinger, PingEvent>(self->pOwner, self);
        self->mSeen.push_back(-1);
    };
    Ping();
    Ping();
    EXPECT_EQ(pinger->mCount, 2);
    // No handler of PingEvent is left: the object is no longer subscribed.
    EXPECT_TRUE(EventManager::GetInstance()->ListenersOf(typeid(PingEvent)).empty());
}

TEST_F(EventTest, HandlerAddedDuringDispatchWaitsForTheNextEvent) {
    Pinger* pinger = MakePinger("adder");
    Ponger* ponger = GameObject::AddComponent<Ponger>(pinger->pOwner);
    pinger->mOnPing = [](Pinger* self, PingEvent*) {
        SubscribeHandler(self->pOwner, GameObject::GetComponent<Ponger>(self->pOwner), &Ponger::OnPing);
    };
    Ping();
    EXPECT_EQ(ponger->mCount, 0);
    Ping();
    EXPECT_EQ(ponger->mCount, 1);
}

TEST_F(EventTest, ListenerSubscribedDuringBroadcastIsReachedByIt) {
    Pinger* first = MakePinger("first");
    first->mOnPing = [](Pinger*, PingEvent*) {
        static bool made = false;
        if (!made) {
            made = true;
            MakePinger("late");
        }
    };
    Ping();
    GameObject* late = ObjectManager::GetInstance()->FindObjectByName("late");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(GameObject::GetComponent<Pinger>(late)->mCount, 1);
}

// A component that binds handlers on another object dies while that object lives on: its handlers go
// there too, and the object stops listening to types left without handlers; this holds while paused,
// for an object off the menu layer as well.
TEST_F(EventTest, ComponentDeathRemovesItsHandlersOnOtherObjectsEvenWhilePaused) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        ObjectManager* manager = ObjectManager::GetInstance();
        GameObject* watcher = manager->CreateObject();
        GameObject* target = manager->CreateObject();
        Pinger* remote = GameObject::AddComponent<Pinger>(watcher);
        Ponger* local = GameObject::AddComponent<Ponger>(target);
        SubscribeHandler(target, remote, &Pinger::OnPing);  // bound on the other object
        SubscribeHandler(target, local, &Ponger::OnPing);
        SubscribeHandler(target, remote, &Pinger::OnPong);

        EventManager::GetInstance()->mIsPaused = paused;
        watcher->RemoveComponent<Pinger>();  // dies; its death event goes out
        EventManager::GetInstance()->mIsPaused = false;

        Ping();  // must not call the deleted Pinger
        EXPECT_EQ(local->mCount, 1);
        const auto& pongListeners = EventManager::GetInstance()->ListenersOf(typeid(PongEvent));
        EXPECT_EQ(std::count(pongListeners.begin(), pongListeners.end(), target), 0);
        const auto& pingListeners = EventManager::GetInstance()->ListenersOf(typeid(PingEvent));
        EXPECT_EQ(std::count(pingListeners.begin(), pingListeners.end(), target), 1);
        manager->DestroyAll();
    }
}

TEST_F(EventTest, ComponentThatNeverSubscribedAnnouncesNothing) {
    GameObject* object = ObjectManager::GetInstance()->CreateObject();
    Ponger* ponger = GameObject::AddComponent<Ponger>(object);
    EXPECT_EQ(ponger->pDeathEvent, nullptr);
    const std::size_t types = EventManager::GetInstance()->mListeners.size();
    object->RemoveComponent<Ponger>();
    EXPECT_EQ(EventManager::GetInstance()->mListeners.size(), types);
}

TEST_F(EventTest, DeletedObjectLeavesEveryListenerList) {
    Pinger* pinger = MakePinger("gone");
    GameObject* object = pinger->pOwner;
    GameObject::Destroy(object);
    ObjectManager::GetInstance()->Cleanup();
    for (const auto& entry : EventManager::GetInstance()->mListeners)
        EXPECT_EQ(std::count(entry.second.begin(), entry.second.end(), object), 0);
    Ping();  // nobody left to call
}

#pragma once
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Engine.h"

#include <vector>

/// Pet 1: only keeps the reaper company.
class Toby : public engine::Component {
public:
    ENGINE_COMPONENT(Toby)
    /// The reaper, whom the pet rides with.
    engine::GameObject* zize = nullptr;
    /// Joins the reaper.
    void onStart() override;
};

/// Pet 2, the dog: once full, fetches the first soul that comes within its reach.
class Cerberus : public engine::Component {
public:
    ENGINE_COMPONENT(Cerberus)

    /// A soul is within reach.
    static inline bool Fetch = false;
    /// No fetch is running.
    static inline bool CanMove = true;

    /// The reaper, whom the dog rides with.
    engine::GameObject* zize = nullptr;
    /// The dog's animator, with the bool "Fetch".
    engine::Animator* anim = nullptr;
    /// The catching body, shown while a fetch runs.
    engine::GameObject* soulCatcher = nullptr;

    /// Joins the reaper; no soul in reach, no fetch running.
    void onStart() override;
    /// Starts a fetch when full, idle and a soul is in reach.
    void fixedUpdate() override;

private:
    engine::Routine FetchSoul();
};

/// The dog's reach: tells the dog whether a soul is in it.
class CerberusFetch : public engine::Component {
public:
    ENGINE_COMPONENT(CerberusFetch)
    /// A soul came into reach.
    void onTriggerEnter(engine::GameObject& other) override;
    /// A soul left the reach.
    void onTriggerExit(engine::GameObject& other) override;
};

/// On the dog's catcher: it takes one soul and hides.
class CerberusCatchDisappear : public engine::Component {
public:
    ENGINE_COMPONENT(CerberusCatchDisappear)
    /// Hides the catcher once it has touched a soul.
    void onTriggerEnter(engine::GameObject& other) override;
};

/// Pet 3: clears every obstacle for a second.
class Samurai : public engine::Component {
public:
    ENGINE_COMPONENT(Samurai)
    /// Registers Stop, which is scheduled by name.
    Samurai();

    /// The reaper, whom the samurai rides with.
    engine::GameObject* zize = nullptr;
    /// Own animator, with the bool "Destroy".
    engine::Animator* anim = nullptr;
    /// The obstacles found at the last clearing.
    std::vector<engine::GameObject*> obstacles;

    /// Takes its animator and joins the reaper.
    void onStart() override;
    /// While the ability is requested, destroys every obstacle on screen.
    void fixedUpdate() override;
    /// Ends the clearing and takes the request down.
    void Stop();
};

/// Pet 4: slows time to 0.4.
class DullahanHead : public engine::Component {
public:
    ENGINE_COMPONENT(DullahanHead)

    /// The slow time is running; the run controller leaves the time scale alone meanwhile.
    static inline bool slowTime = false;

    /// The reaper, whom the head rides with.
    engine::GameObject* zize = nullptr;
    /// The slow-time effect, shown while it runs.
    engine::GameObject* abilityParticles = nullptr;
    /// Own animator, with the bool "Slow".
    engine::Animator* anim = nullptr;

    /// Takes its animator and joins the reaper; no slow time yet.
    void onStart() override;
    /// Takes up the pet button's request and slows time.
    void fixedUpdate() override;

private:
    engine::Routine Ability();
};

/// Pet 5: releases the rat swarm for 1.5 s.
class Rats : public engine::Component {
public:
    ENGINE_COMPONENT(Rats)

    /// The reaper, whom the rats ride with.
    engine::GameObject* zize = nullptr;
    /// The swarm, tagged "RatSwarm", shown while released.
    engine::GameObject* ratSwarm = nullptr;

    /// Joins the reaper.
    void onStart() override;
    /// Takes up the pet button's request and releases the swarm.
    void fixedUpdate() override;

private:
    engine::Routine Swarm();
};

/// Pet 6, the raven: a 2 s flight that freezes the souls it touches.
class Huginn : public engine::Component {
public:
    ENGINE_COMPONENT(Huginn)

    /// The reaper, on whose shoulder the raven perches.
    engine::GameObject* zize = nullptr;
    /// The screen canvas the flight is drawn in.
    engine::GameObject* canvas = nullptr;
    /// Own animator, with the bool "Fly".
    engine::Animator* anim = nullptr;
    /// The flight effect, shown while flying.
    engine::GameObject* Freeze = nullptr;

    /// Takes its animator, joins the reaper and perches.
    void onStart() override;
    /// Takes up the pet button's request and flies.
    void fixedUpdate() override;

private:
    engine::Routine Ability();
};

/// Pet 7: a 1 s flight that collects the souls it touches.
class Brick : public engine::Component {
public:
    ENGINE_COMPONENT(Brick)

    /// The reaper, beside whom the brick floats.
    engine::GameObject* zize = nullptr;
    /// The screen canvas the flight is drawn in.
    engine::GameObject* canvas = nullptr;
    /// Own animator, with the bool "Fly".
    engine::Animator* anim = nullptr;

    /// Takes its animator, joins the reaper and takes its place.
    void onStart() override;
    /// Takes up the pet button's request and flies.
    void fixedUpdate() override;

private:
    engine::Routine Ability();
};

#pragma once
// The per-level switches of the player's powers, and the reader of a level's property file.
//
// The session keeps one LevelProperties for the whole run (SessionManager::mProperties). Every level
// open, restarts included, overwrites all five switches from the level's property file; in between,
// game code writes them directly (power-ups, level exits).
#include <json/value.h>

#include <string>

#include "core/Serializable.h"

class LevelProperties : public Serializable {
public:
    // All five are booleans read by the bool rule: an absent key (or section, or file) reads false.
    TOVI_MEMBERS(LevelProperties, FireDash, Bubble, Earth, PlayerMovement, Inmortal)

    // The player may charge and fire the fire dash.
    bool FireDash = true;
    // The player may float in the water bubble.
    bool Bubble = true;
    // Set by the earth power-up and persisted; digging is not gated by it.
    bool Earth = true;
    // False when the player's controller starts: the player starts locked until game code unlocks it.
    bool PlayerMovement = true;
    // The player does not die.
    bool Inmortal = false;
};

// Reads "resources/properties/<level>.property" and hands its sections, in this order, to
// "Session"  -> SessionManager::FromJson ("mLevelZone", "mProperties"),
// "Graphics" -> the Graphics service's ApplyProperties,
// "Audio"    -> the Audio service's ApplyProperties,
// "Physics"  -> the Physics service's ApplyProperties.
// Every receiver runs, on a null value when its section (or the whole file) is absent.
// A file that exists but is not valid JSON (or is empty) throws Exception naming the file.
void LoadProperties(const std::string& levelName);
// The same with the receiver of the "Session" section given.
void LoadProperties(const std::string& levelName, Serializable& session);

// The two halves of LoadProperties. ReadPropertyFile gives the file's root (null when there is no
// file) and throws Exception naming the file when it is not valid JSON or its root is not an object.
Json::Value ReadPropertyFile(const std::string& levelName);
// Hands root's sections to session (its FromJson) and to the services, in the order above.
void ApplyPropertySections(const Json::Value& root, Serializable& session);

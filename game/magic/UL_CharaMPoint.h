#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

class Character;
class Vessel;

// The home of the lab's monster dolls. Whenever a scene has loaded, each monster doll is brought
// back into the receptor on this object, wherever the child left it; in the lab the child may take
// them out and play, until the next scene change brings them home again.
class UL_CharaMPoint : public MonoSingleton<UL_CharaMPoint> {
public:
    static constexpr int kSettleFrames = 2;

    // Object names of the monster dolls, as they lie in the tray's row.
    std::vector<std::string> charaNames;
    // The dolls of charaNames, index for index; empty where the tray has no such doll.
    std::vector<eng::Ref<Character>> charas;
    // Per doll, an optional free place in the lab, used once, for a doll no longer bound here.
    std::vector<eng::Ref<eng::Transform>> charasPoints;
    eng::Ref<Vessel> thisVessel;

    void Start() override;
    void OnSceneLoaded(SceneNameType scene);
    void CharaInScene(SceneNameType scene);
    void GetMyData();

    static void Reflect(eng::FieldTable<UL_CharaMPoint>& t);

private:
    // The lab's own monster dolls wait switched off below the point until the lab is first shown,
    // so that the switch that brings the child here does not send them to the tray.
    void WakeMonsters();
    void FindCharas();
    void BringHome(SceneNameType scene);
    // Takes the doll out of whatever receptor holds it and hands it to the receptor (none: a drop
    // search places it).
    static void Put(Character* doll, const eng::Vector3& at, Vessel* vessel);
    // Whether the save record lets the doll out of the lab.
    static bool Unlocked(const Character* doll);
    void ClearPlace(size_t i);
    bool IsMonster(const std::string& name) const;
    void DropPoseRecords();

    bool charasFound_ = false;
};

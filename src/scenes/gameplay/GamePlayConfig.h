#pragma once
// Every value of the match scene that the game's rules leave to the scene, in one place.
// Distances are scene units (one unit is about half a runner's height); z runs down the
// runway from the spawn points to the finish.
#include <glm/glm.hpp>

namespace dressup::gameplay {

// ---- runway (the manager sits at the world origin; parts step by platformChildOffset)
inline constexpr glm::vec3 kPlatformChildOffset{0.0f, 0.0f, 15.0f};
inline constexpr float kPlatformLength = 15.0f;
inline constexpr float kPlatformWidth = 4.0f;
// The station's trigger volume, in the part's local space (the part is turned 180 degrees,
// so local -z points down the runway): runners enter it just before the part's middle.
inline constexpr glm::vec3 kStationTriggerCenter{0.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 kStationTriggerSize{kPlatformWidth, 2.0f, 0.5f};
// Slot signs on the station's arch, in the part's local space.
inline constexpr glm::vec3 kSlotSignHolder{0.0f, 3.4f, 0.0f};
// End platform, local space (turned 180 degrees: local +z points back up the runway).
inline constexpr glm::vec3 kFinishConceptTrigger{0.0f, 1.0f, 8.7f};  // after the last station
inline constexpr glm::vec3 kFinishTrigger{0.0f, 1.0f, 2.2f};
inline constexpr glm::vec3 kTriggerSize{kPlatformWidth + 2.0f, 2.0f, 0.5f};
inline constexpr glm::vec3 kOpponentShowPos{1.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kPlayerShowPos{-1.0f, 0.0f, -1.0f};
inline constexpr glm::vec3 kJudgesDesk{0.0f, 0.0f, -4.0f};
// Where the outcome cameras look: the two runners at the finish line.
inline constexpr glm::vec3 kOutcomeFocus{0.0f, 1.1f, 2.4f};

// ---- runners: the opponent waits at its spawn; the player runs up beside it. The line-up
// point lies past the opponent's depth minus 0.5, so the line-up always ends. The player
// walks on the right: its strike turns it to -90 degrees, towards the opponent, whose
// knock-off sends it out to the left (x = -10).
inline constexpr glm::vec3 kPlayerSpawn{1.0f, 0.0f, -10.0f};
inline constexpr glm::vec3 kOpponentSpawn{-1.0f, 0.0f, -6.0f};
inline constexpr glm::vec3 kPlayerLineUp{1.0f, 0.0f, -4.0f};
static_assert(kPlayerLineUp.z > kOpponentSpawn.z - 0.5f, "the line-up point must lie past the opponent's depth - 0.5");
inline constexpr glm::vec3 kRunnerColliderCenter{0.0f, 0.9f, 0.0f};
inline constexpr glm::vec3 kRunnerColliderSize{0.5f, 1.8f, 0.5f};
inline constexpr float kNameTagHeight = 2.35f;
inline constexpr float kStarPanelHeight = 2.9f;
inline constexpr float kEmojiHeight = 3.5f;

// ---- animation (seconds of one pass at speed 1; the hit lands at kHitMoment of a pass)
inline constexpr float kRunCycle = 0.7f;
inline constexpr float kIdleCycle = 2.4f;
inline constexpr float kPoseLength = 1.6f;
inline constexpr float kAttackLength = 1.2f;
inline constexpr float kHitMoment = 0.55f;
inline constexpr float kBlend = 0.15f;

// ---- cameras
inline constexpr glm::vec3 kFollowOffset{0.6f, 3.4f, -6.2f};
inline constexpr float kCameraTilt = 16.0f;  // degrees down, for the cameras that do not look at a target
inline constexpr glm::vec3 kPresentOffset{0.0f, 1.7f, 4.2f};
inline constexpr glm::vec3 kPresentLookAt{0.0f, 1.1f, 0.0f};
inline constexpr glm::vec3 kBackOffset{0.0f, 4.0f, -9.0f};
inline constexpr glm::vec3 kBackWinOffset{3.5f, 3.0f, -7.0f};
inline constexpr float kCameraFov = 55.0f;
inline constexpr float kDefaultBlend = 0.5f;

}  // namespace dressup::gameplay

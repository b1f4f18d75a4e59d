/*
 * Numbers the three skills from 0, with -1 for none.
 */
#pragma once

enum enSkillType : int { kSkillNone = -1, kSkillAim = 0, kSkillFreeze = 1, kSkillSpeed = 2 };

inline constexpr int kSkillCount = 3;
inline constexpr enSkillType kAllSkills[] = {kSkillAim, kSkillFreeze, kSkillSpeed};

#pragma once
// QuestHelper: the quests' helper, without state or operations of its own yet.
class QuestHelper {};

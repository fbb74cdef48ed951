#include "model/yamen/boutChain.hpp"

#include "util/rng.hpp"

namespace yamen::bout {
namespace {

// Far beyond any real match; only fighters that cannot fall would reach it.
constexpr int mostHits = 20000;

constexpr const char* hurtTexts[] = {"一派胡言！",   "竟敢强词夺理！", "可恶！",     "没想到……",
                                     "唔……",         "这家伙！",       "岂有此理！", "怎么会这样……",
                                     "让我再想想……", "不知所谓……"};

Fighter fighterOf(const HeroServant& servant) {
  Fighter fighter{
      .servantID = servant.servantID, .lv = servant.lv, .curHP = servant.curHP, .maxHP = servant.maxHP};
  fighter.totalAttr = servant.attr;
  fighter.critRatio = servant.critical;
  fighter.critAdd = servant.criticalHarm;
  return fighter;
}

// Side one's and side two's servants, each blow lowering the defender.
Bout fightBout(std::vector<HeroServant>& one, std::vector<HeroServant>& two, int oneIndex, int twoIndex,
               const duel::Draws& draws, int& hitsLeft) {
  HeroServant& a = one[oneIndex];
  HeroServant& b = two[twoIndex];
  Bout bout{.oneIndex = oneIndex,
            .twoIndex = twoIndex,
            .isOneFirst = duel::isFirstStrike(a.lv, b.lv, draws.randomNext(100))};
  // Only the defender's hit points end a bout: a servant that came with none still takes or strikes the
  // first blow, as on the server, and every bout has a hit.
  for (bool isOne = bout.isOneFirst; hitsLeft-- > 0; isOne = !isOne) {
    HeroServant& attacker = isOne ? a : b;
    HeroServant& defender = isOne ? b : a;
    Fighter target = fighterOf(defender);
    const duel::Blow blow = duel::strike(fighterOf(attacker), target, true, {}, draws);
    defender.curHP = target.curHP;
    bout.hits.push_back({isOne, blow.isCritical, blow.damage, defender.curHP});
    if (defender.curHP <= 0) break;
  }
  return bout;
}

}  // namespace

Chain fight(std::vector<HeroServant> one, std::vector<HeroServant> two, const duel::Draws& draws) {
  Chain chain;
  if (one.empty() || two.empty()) return chain;
  int oneIndex = 0, twoIndex = 0, hitsLeft = mostHits;
  while (oneIndex < std::ssize(one) && twoIndex < std::ssize(two) && hitsLeft > 0) {
    const Hit& last =
        chain.bouts.emplace_back(fightBout(one, two, oneIndex, twoIndex, draws, hitsLeft)).hits.back();
    if (last.hpLeft <= 0) ++(last.isSideOne ? twoIndex : oneIndex);
  }
  chain.winner = oneIndex < std::ssize(one) ? 1 : 2;
  return chain;
}

Chain fight(int64_t seed, std::vector<HeroServant> one, std::vector<HeroServant> two) {
  fightRandom::Generator generator(seed);
  return fight(std::move(one), std::move(two), duel::drawsOf(generator));
}

std::string nextHurtText(int& lastIndex) {
  const int count = static_cast<int>(std::size(hurtTexts));
  auto index = static_cast<int>(rng::between(1, count));
  if (index == lastIndex) index = index < count ? index + 1 : index - 1;
  lastIndex = index;
  return hurtTexts[index - 1];
}

}  // namespace yamen::bout

/*
 * Checks the text that lists a camp's servers and the popup that shows one or two such texts. The
 * names come from the entry answer, so the fixture waits for it.
 */
#include "scene/active/chuHanBattle/screens/serverList.hpp"
#include "support/gameTest.hpp"

namespace chuHanBattle {
namespace {

class ChuHanServerList : public GameTest {
 protected:
  ChuHanServerList() {
    walk("login");
    model->reqEnter({}, {});
    walk("wait 100");
  }
  std::shared_ptr<ChuHanBattleViewModel> model = std::make_shared<ChuHanBattleViewModel>();
};

TEST_F(ChuHanServerList, EachCampsServersFollowItsName) {
  const std::string han = campServersText(*model, 1), chu = campServersText(*model, 2);
  EXPECT_TRUE(han.starts_with("汉军：")) << han;
  // The separator proves that the text joins more than one server.
  EXPECT_NE(han.find("、"), std::string::npos);
  showServerList(stage(), han, chu);
  walk(R"(wait 400
          expect text "汉军："
          expect text "楚军："
          shot chuHanServers.png)");
}

TEST_F(ChuHanServerList, WithoutASecondTextOnlyTheFirstCampShows) {
  // The second text is left out, so no heading for the other camp may appear.
  showServerList(stage(), campServersText(*model, 1));
  walk(R"(wait 400
          expect text "汉军："
          expect no text "楚军：")");
}

}  // namespace
}  // namespace chuHanBattle

"""Ways through the title screen and the lobby, for the scenarios that start there."""
from game import Scenario

# Has seen the tutorial and taken today's reward.
REGULAR = dict(nEnterUiNum=5, bFirstSkill=0, help=0, FirstDoubleGun=1, playtime=20260310, daily=1)
DECLINE = "ui_exit_cancel02.png"


def pass_greetings(game):
    """Takes the daily reward and declines the offers."""
    for button in ("ui_btn_get.png", DECLINE):
        while game.shows(button):
            game.press(button)


class LobbyScenario(Scenario):
    def enter_lobby(self, *options, **save):
        self.write_save(**{**REGULAR, **save})
        game = self.start(*options)
        game.press("btn_start.png", 2)
        pass_greetings(game)
        return game

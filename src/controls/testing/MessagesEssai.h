#pragma once
// For tests: a recording message hook. While it lives, every message of the one road is kept
// (kind, title, text, buttons) instead of shown, and answered by the box's default answer or by
// the test's own answer; the former hooks come back when it goes.

#include "controls/socle/MessageOzm.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace orv::test {

struct TMessageEnregistre
{
    bool Confirme = true;
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type = TOzMMsgDlgType::MDTInformation;
    TOzMMsgDlgButtons Boutons = 0;
    QWidget* Conteneur = nullptr;
    bool Traiter = true;
    // 0 for a box without delay.
    uint32_t Delai = 0;
    bool AvecDelai = false;
};

class TEnregistreurMessages
{
public:
    TEnregistreurMessages()
        : FAncien(std::exchange(HookOzmMessage(), {})), FAncienAvecDelai(std::exchange(HookOzmMessageAvecDelai(), {}))
    {
        HookOzmMessage() = [this](bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                  TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, const TOzmFinMessage&, int32_t,
                                  bool, bool ATraiter) {
            if (!AConfirme)
                return ReponseParDefautOzmMessage(AType, ABoutons);
            Messages.append({AConfirme, AMessage, ATitre, AType, ABoutons, AConteneur, ATraiter, 0, false});
            return Reponse ? Reponse(Messages.last()) : ReponseParDefautOzmMessage(AType, ABoutons);
        };
        HookOzmMessageAvecDelai() = [this](const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                           TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons, int32_t, bool ATraiter) {
            Messages.append({true, AMessage, ATitre, AType, ABoutons, nullptr, ATraiter, ADelai, true});
        };
    }
    ~TEnregistreurMessages()
    {
        HookOzmMessage() = std::move(FAncien);
        HookOzmMessageAvecDelai() = std::move(FAncienAvecDelai);
    }
    TEnregistreurMessages(const TEnregistreurMessages&) = delete;
    TEnregistreurMessages& operator=(const TEnregistreurMessages&) = delete;

    QList<TMessageEnregistre> Messages;
    // The answer to a shown message; the box's default answer when empty.
    std::function<int32_t(const TMessageEnregistre&)> Reponse;

private:
    TOzmMessage FAncien;
    TOzmMessageAvecDelai FAncienAvecDelai;
};

} // namespace orv::test

#pragma once
// What the news manager asks of the window that shows the messages (the skinned browser form in
// the program, a recorder in tests).

#include <QString>

namespace orv {

class IHTMLAffichable
{
public:
    virtual ~IHTMLAffichable() = default;
    // Shows the window modally.
    virtual void Afficher() = 0;
    virtual void SetHTML(const QString& AHTML) = 0;
    // Style rules in the window's colours, added after the style sheet.
    virtual QString StylesSupplementaires() = 0;
    virtual void SetAvecCommandeMessagesLus(bool AAvec) = 0;
    // The box "Marquer les messages comme lus" was ticked when the window closed.
    virtual bool LesMessagesSontLus() = 0;
};

} // namespace orv

/*
 * Test doubles that install themselves in their constructor and uninstall in their destructor, so
 * a test only keeps one alive for its scope. The dialogues write message calls to Messages and
 * waiting-box calls to Traces, in call order, while the clock hands THorloge a function reading
 * its own field. Destruction clears the slot rather than restoring an earlier object, so two of a
 * kind must not overlap.
 */
#pragma once
// Test fixtures of the application layer: dialogs that record what they were asked and answer
// as told, and a clock the tests set.

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/Horloge.h"

#include <QString>
#include <QStringList>

namespace orv::test {

struct TMessageVu
{
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type;
    // In milliseconds; 0 marks a message asked through OzmMessage, which has no delay.
    int32_t Delai;
};

class TFauxDialogues : public IDialoguesApplication
{
public:
    TFauxDialogues() { DefinirDialoguesApplication(this); }
    ~TFauxDialogues() override { DefinirDialoguesApplication(nullptr); }

    QList<TMessageVu> Messages;
    QStringList Traces;

    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType, TOzMMsgDlgButtons) override
    {
        Messages.append({AMessage, ATitre, AType, 0});
        return mrOk;
    }
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t ADelaiMs, TOzMMsgDlgType AType,
                                TOzMMsgDlgButtons) override
    {
        Messages.append({AMessage, ATitre, AType, ADelaiMs});
        return mrOk;
    }
    Possede<IFichePatience> CreerFichePatience(const QString& ACaption, const QString& ATexte, bool, bool,
                                               bool) override
    {
        struct TFiche : IFichePatience
        {
            // Refers to the Traces of the dialogues, so a box must go before the TFauxDialogues
            // that made it.
            QStringList& FTraces;
            explicit TFiche(QStringList& t) : FTraces(t) {}
            void Afficher() override { FTraces << QStringLiteral("<afficher>"); }
            void Masquer() override { FTraces << QStringLiteral("<masquer>"); }
            void Tracer(const QString& ATexte) override { FTraces << ATexte; }
            void TerminerTraitement() override { FTraces << QStringLiteral("<fin>"); }
        };
        // Caption and text are recorded at creation, so they come before any "<afficher>" of the
        // same box.
        Traces << ACaption << ATexte;
        return FairePossede<TFiche>(Traces);
    }
};

// A clock that stays where the test puts it.
class THorlogeFixe
{
public:
    explicit THorlogeFixe(TDateTime AMoment) : FMoment(AMoment)
    {
        // Captures this, not the moment: Regler and Avancer take effect at the next reading, and
        // the object must stay where it was built.
        THorloge::Definir([this] { return FMoment; });
    }
    ~THorlogeFixe() { THorloge::Definir({}); }
    void Regler(TDateTime AMoment) { FMoment = AMoment; }
    // Counts in days: 0.5 moves the clock on by twelve hours, a negative value moves it back.
    void Avancer(double AJours) { FMoment = FMoment.Valeur() + AJours; }
    TDateTime Moment() const { return FMoment; }

private:
    TDateTime FMoment;
};

} // namespace orv::test

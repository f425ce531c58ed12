#pragma once
// TApplicationOVBase: the link of the application chain that binds the timetable base layer to
// the running application.
//
//   - Initialize installs, after the parent's, the manager of the process-wide references to the
//     open base in the list of bases (made by the factory the timetable base layer installs),
//     registers the news manager under IGestionInfosDynamiques and subscribes the user-change
//     notification to the application's change event;
//   - LancerApplication hands the news manager the status stored by the last session;
//   - Finalize undoes Initialize in reverse order, then runs the parent's.
//
// The graphical client's application (TApplicationClientGraphique) derives from it and answers
// the targets of the news.

#include "runtime/application/ApplicationOV.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "values/numerique/LoginCrypte.h"

#include <QString>

#include <functional>

namespace orv {

struct IMajGlobalesTablesXi;

class TApplicationOVBase : public TApplicationOV
{
public:
    TApplicationOVBase();
    ~TApplicationOVBase() override;
    QString NomClasse() const override { return QStringLiteral("TApplicationOVBase"); }

    void Initialize() override;
    void LancerApplication() override;
    void Finalize() override;

    // The targets of the news and the connected user's login: none and an empty login here.
    virtual void TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin);

    // The request sent to the news service: the application's identifier name and component,
    // "FR" for the language and the country, no Vs, the application's version.
    void InitDemandeInfosDynamiques(TypeDemandeInfosDynamiques& ADemande);
    // The handler of the change event: with an active news manager, the targets and the login;
    // passed on to the manager when there is at least one target.
    void NotifierChangmentUtilisateurInfosDynamiques();

    // The registered application object as a TApplicationOVBase; EInvalidCast otherwise.
    static TApplicationOVBase* GetApplicationOVBase();

    // The factory of the globals manager, installed by the timetable base layer (none: the
    // list of bases gets no manager).
    using TFabriqueMajGlobalesTablesXi = std::function<IPtr<IMajGlobalesTablesXi>()>;
    static void DefinirFabriqueMajGlobalesTablesXi(TFabriqueMajGlobalesTablesXi AFabrique);
};

TApplicationOVBase* DonnerApplicationOVBase();

} // namespace orv

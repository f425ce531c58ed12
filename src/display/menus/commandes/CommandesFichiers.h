#pragma once
// The File menu's commands on base files, quitting, printing, HTML publishing and the about box.
// Each takes the collaborators and the item's tag; LiaisonCommandesMenus.h binds each to its
// command on the menu form.

#include <QString>

namespace orv {

struct TEnvironnementCommandesMenus;

// The open dialog's filter: the bases' title followed by both extensions.
QString FiltreOuvertureBase(const QString& ATitre);

void CmdChargerBaseClick(TEnvironnementCommandesMenus& E);
void CmdNouvelleBaseClick(TEnvironnementCommandesMenus& E);
void CmdEnregistrerClick(TEnvironnementCommandesMenus& E);
void CmdEnregistrerSousClick(TEnvironnementCommandesMenus& E);
void CmdCreerCopieBaseClick(TEnvironnementCommandesMenus& E);
void CmdQuitterClick(TEnvironnementCommandesMenus& E);
void CmdImpressionContexteClick(TEnvironnementCommandesMenus& E);
void CmdImprimerFeuillePresenceListeClick(TEnvironnementCommandesMenus& E);
void CmdImprimerSpClick(TEnvironnementCommandesMenus& E);
void CmdPublicationHTMLClick(TEnvironnementCommandesMenus& E);
void GererlespagesHTMLClick(TEnvironnementCommandesMenus& E);
void CmdImprimerCommandeSMSClick(TEnvironnementCommandesMenus& E);
void AproposClick(TEnvironnementCommandesMenus& E);

} // namespace orv

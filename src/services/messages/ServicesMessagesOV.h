#pragma once
// Creates the letter, mail and SMS services over a base's service list: letter templates and
// sent letters (their documents through the base's external-file service), mail templates, SMS
// templates and sent SMS, each registered under its GUID by its construction. The base's local
// service list calls it when a base opens, before the initial articles are handled (the letter
// templates and the SMS example of a new base are created through these services).
//
//   CreerServicesMessages(base->ListeProxies(), base);

namespace orv {

class TBaseXi;
class TListeProxiesServicesInvocables;

void CreerServicesMessages(TListeProxiesServicesInvocables* AListe, TBaseXi* ABaseXi);

} // namespace orv

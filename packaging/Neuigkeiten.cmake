# SPDX-FileCopyrightText: 2026 The Wuxo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# NEWS is the one place where each version, its date and its changes are
# written. Its entries read
#
#   Wuxo 1.10 (2026-12-18)
#   ======================
#
#   * A change a player notices, on as many lines as it needs, each further
#     line indented by two spaces.
#
# newest first. From them come the Debian changelog and the releases of the
# software-centre description.

# The days from 1970-01-01 to the date $jahr-$monat-$tag, into `ergebnis`.
function(wuxo_tage_seit_1970 ergebnis jahr monat tag)
  math(EXPR monat "${monat}")  # "08" is no octal number here
  math(EXPR tag "${tag}")
  if(monat LESS_EQUAL 2)
    math(EXPR jahr "${jahr} - 1")
    math(EXPR monat "${monat} + 9")
  else()
    math(EXPR monat "${monat} - 3")
  endif()
  math(EXPR era "${jahr} / 400")
  math(EXPR jahr_der_era "${jahr} - ${era} * 400")
  math(EXPR tag_des_jahres "(153 * ${monat} + 2) / 5 + ${tag} - 1")
  math(EXPR tag_der_era
    "${jahr_der_era} * 365 + ${jahr_der_era} / 4 - ${jahr_der_era} / 100 + ${tag_des_jahres}")
  math(EXPR tage "${era} * 146097 + ${tag_der_era} - 719468")
  set(${ergebnis} ${tage} PARENT_SCOPE)
endfunction()

# Reads the file $datei and sets, in the caller's scope:
#   WUXO_AUSGABE        the newest version
#   WUXO_DATUM          its date, as 2026-12-18
#   WUXO_ZEITSTEMPEL    its date as seconds since 1970, midnight UTC
#   WUXO_CHANGELOG      the Debian changelog, every version
#   WUXO_RELEASES       the <release> elements of the metainfo, every version
# The changelog names @WUXO_BETREUER@ as the one who made each entry, for
# file(CONFIGURE) to fill in.
function(wuxo_lies_neuigkeiten datei)
  file(READ ${datei} text)
  if(text MATCHES "[;]")
    message(FATAL_ERROR "${datei}: no semicolons, please: CMake reads them as list separators")
  endif()
  string(REPLACE "\n" ";" zeilen "${text}")
  set(wochentage Thu Fri Sat Sun Mon Tue Wed)
  set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  set(changelog "")
  set(releases "")
  set(ausgabe "")
  set(punkt "")

  # An item ends at an empty line, the next item or the next heading.
  macro(schliesse_punkt)
    if(NOT punkt STREQUAL "")
      string(REPLACE "&" "&amp;" punkt "${punkt}")
      string(REPLACE "<" "&lt;" punkt "${punkt}")
      string(REPLACE ">" "&gt;" punkt "${punkt}")
      string(APPEND punkte "          <li>${punkt}</li>\n")
      set(punkt "")
    endif()
  endmacro()
  # A version ends at the next heading; one more after the last closes it.
  macro(schliesse_ausgabe)
    schliesse_punkt()
    if(NOT ausgabe STREQUAL "")
      if(punkte STREQUAL "")
        message(FATAL_ERROR "${datei}: version ${ausgabe} tells no change")
      endif()
      wuxo_tage_seit_1970(tage ${jahr} ${monat} ${tag})
      math(EXPR wochentag "${tage} % 7")
      list(GET wochentage ${wochentag} wochentag)
      math(EXPR monatszahl "${monat} - 1")
      list(GET monate ${monatszahl} monatsname)
      string(APPEND changelog
        "wuxo (${ausgabe}) unstable; urgency=medium\n\n${changelog_punkte}\n"
        " -- @WUXO_BETREUER@  ${wochentag}, ${tag} ${monatsname} ${jahr} 00:00:00 +0000\n\n")
      string(APPEND releases
        "    <release version=\"${ausgabe}\" date=\"${jahr}-${monat}-${tag}\">\n"
        "      <description>\n        <ul>\n${punkte}        </ul>\n      </description>\n"
        "    </release>\n")
      if(NOT DEFINED WUXO_AUSGABE)
        set(WUXO_AUSGABE ${ausgabe})
        set(WUXO_AUSGABE ${ausgabe} PARENT_SCOPE)
        set(WUXO_DATUM ${jahr}-${monat}-${tag} PARENT_SCOPE)
        math(EXPR sekunden "${tage} * 86400")
        set(WUXO_ZEITSTEMPEL ${sekunden} PARENT_SCOPE)
      endif()
    endif()
  endmacro()

  foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^Wuxo ([0-9]+\\.[0-9][0-9]) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      schliesse_ausgabe()
      set(ausgabe ${CMAKE_MATCH_1})
      set(jahr ${CMAKE_MATCH_2})
      set(monat ${CMAKE_MATCH_3})
      set(tag ${CMAKE_MATCH_4})
      set(punkte "")
      set(changelog_punkte "")
    elseif(zeile MATCHES "^=+$")
    elseif(zeile MATCHES "^\\* (.+)$")
      schliesse_punkt()
      set(punkt "${CMAKE_MATCH_1}")
      string(APPEND changelog_punkte "  * ${CMAKE_MATCH_1}\n")
    elseif(zeile MATCHES "^  (.+)$" AND NOT punkt STREQUAL "")
      string(APPEND punkt " ${CMAKE_MATCH_1}")
      string(APPEND changelog_punkte "    ${CMAKE_MATCH_1}\n")
    elseif(zeile STREQUAL "")
      schliesse_punkt()
    else()
      message(FATAL_ERROR "${datei}: \"${zeile}\" is neither a version, an item nor the rest of one")
    endif()
  endforeach()
  schliesse_ausgabe()
  if(NOT DEFINED WUXO_AUSGABE)
    message(FATAL_ERROR "${datei} names no version")
  endif()
  set(WUXO_CHANGELOG "${changelog}" PARENT_SCOPE)
  set(WUXO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()

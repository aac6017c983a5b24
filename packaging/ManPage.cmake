# Writes a manual page from what a program prints for --help (run as cmake -P at build time).
#
#   -DPROGRAM=path      the program to ask
#   -DNAME=tav-cli      its installed name
#   -DSUMMARY=text      the one-line description for the NAME section
#   -DVERSION=x.y.z     the project version
#   -DDATE=yyyy-mm-dd   the release date
#   -DFOLDER=/usr/lib/tav   the installed program folder
#   -DDATA=/usr/share/tav   the installed data, linked from the program folder
#   -DCOMMANDS=a,b      the program's commands: the page adds what "PROGRAM a --help" and
#                       "PROGRAM b --help" print, one subsection each
#   -DSEE_ALSO=tav      the related page (section 1)
#   -DOUTPUT=file.1     the page; a gzip-compressed copy file.1.gz is written beside it
#
# The help text goes into the page as it stands (preformatted), so whatever the program prints
# is what the page says. A help that fails or prints nothing is left out: a program without
# help still gets a page with its name and files.

cmake_minimum_required(VERSION 3.25)

# The pages are English whatever language the build machine speaks.
set(ENV{LANGUAGE} "en")

function(help_of arguments out_text)
  execute_process(
    COMMAND "${PROGRAM}" ${arguments} --help
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE text
    ERROR_QUIET
    RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status EQUAL 0)
    set(text "")
  endif()
  # The program names itself by the path it was started from: the page uses the plain name.
  string(REPLACE "${PROGRAM}" "${NAME}" text "${text}")
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

# Roff reads backslashes, leading dots and apostrophes as commands, and "-" as a hyphen.
function(roff_escape text out_text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out_text} "${text}" PARENT_SCOPE)
endfunction()

help_of("" help)
string(STRIP "${help}" help)
set(commands "")
string(REPLACE "," ";" COMMANDS "${COMMANDS}")
foreach(command IN LISTS COMMANDS)
  help_of("${command}" command_help)
  string(STRIP "${command_help}" command_help)
  if(NOT command_help STREQUAL "")
    roff_escape("${NAME} ${command}" heading)
    roff_escape("${command_help}" command_help)
    string(APPEND commands ".SS ${heading}\n.nf\n${command_help}\n.fi\n")
  endif()
endforeach()

string(TOUPPER "${NAME}" title)
roff_escape("${title}" title)
roff_escape("${NAME}" name)
roff_escape("${SUMMARY}" summary)
roff_escape("${FOLDER}" folder)
roff_escape("${DATA}" data)
roff_escape("${help}" help)

set(page ".TH ${title} 1 ${DATE} \"tav ${VERSION}\" \"User Commands\"\n")
string(APPEND page ".SH NAME\n${name} \\- ${summary}\n")
if(NOT help STREQUAL "")
  string(APPEND page ".SH DESCRIPTION\n.nf\n${help}\n.fi\n")
endif()
if(NOT commands STREQUAL "")
  string(APPEND page ".SH COMMANDS\n${commands}")
endif()
string(APPEND page
  ".SH FILES\n"
  ".TP\n${data}/TAV1.db\nThe bundled product database: tav and tav\\-cli read it unless "
  "\\-\\-database names another file; tav\\-catalogue reads and writes only the files it is "
  "given.\n"
  ".TP\n${data}/PICTURE/, ${data}/PDF/\nThe model pictures and the catalogue documents.\n"
  ".TP\n${folder}/\nThe program folder: the programs, with links to the files above, "
  "which they find beside themselves.\n")
if(SEE_ALSO)
  roff_escape("${SEE_ALSO}" see_also)
  string(APPEND page ".SH SEE ALSO\n.BR ${see_also} (1)\n")
endif()
file(WRITE "${OUTPUT}" "${page}")

# Manual pages are installed compressed; -n leaves the time out, so equal pages give equal files.
find_program(GZIP gzip REQUIRED)
execute_process(
  COMMAND "${GZIP}" -9 -n -c "${OUTPUT}"
  OUTPUT_FILE "${OUTPUT}.gz"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUTPUT}")
endif()
